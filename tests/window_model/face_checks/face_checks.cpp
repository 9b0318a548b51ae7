// The wiring of a face of the window, checked once for every face: each control's events reach
// the window model, and what the model tells the face to show is what the user sees. The rules
// themselves are the model's, tested in tests/window_model; here a real window is clicked and
// typed into, and the bytes on disk and the texts on screen are read back.
#include <gtest/gtest.h>

#include "support/row_texts.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_model/face_checks/face_driver.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test gets its own temporary directory, a FaultPlan shared with the running face, and the
// face itself; tests set faults on the plan and read its OpenFiles count while the window runs.
class FaceChecks : public ::testing::Test {
 protected:
  // face_ can be built from faults_ here only because faults_ is declared before face_, so it is
  // already constructed when this initializer runs.
  FaceChecks() : face_(StartFace(faults_)) {}

  std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
    // Every file a test writes lands in the fixture's own temporary directory, so no test sees
    // another's files.
    const auto path = dir_ / name;
    WriteBytes(path, bytes);
    return path;
  }
  std::filesystem::path WriteSave(const std::string& name, const SaveShape& shape) {
    return Write(name, BuildSave(shape).Bytes);
  }
  // Browse..., with this file chosen in the dialog.
  void Browse(const std::filesystem::path& file) {
    // The answer must be set before the click, since the click is what opens the dialog.
    face_->AnswerDialogWith(file);
    face_->Click(Control::cmdBrowse);
  }
  // A new window, as the program started anew.
  void Restart() {
    // The old window is destroyed before the new one starts, and the same faults_ is handed on, so
    // faults set earlier still apply after a restart.
    face_.reset();
    face_ = StartFace(faults_);
  }
  // A file counts as held while the fault plan records at least one open file.
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  // The path as the path box shows it.
  static std::string Shown(const std::filesystem::path& path) {
    // The UTF-8 code units are copied byte for byte, so a non-ASCII path compares as its UTF-8
    // bytes.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }
  // The name messages give a file: on Windows what follows the last backslash, elsewhere, where
  // no backslash separates, the whole path.
  static std::string NameInMessages(const std::filesystem::path& path) {
#ifdef _WIN32
    return Shown(path.filename());
#else
    return Shown(path);
#endif
  }

  // The no-file state: an empty path box, everything that needs a file disabled, the path box,
  // Browse, Cancel and Help still usable, both lists empty, and the map tabs hidden with none in
  // them.
  void ExpectNoFile() const {
    EXPECT_EQ(face_->Text(Control::txtFile), "");
    for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove, Control::cmdOK,
                                  Control::cmdApply}) {
      EXPECT_FALSE(face_->Enabled(control)) << ControlName(control);
    }
    for (const Control control : {Control::txtFile, Control::cmdBrowse, Control::cmdCancel, Control::cmdHelp}) {
      EXPECT_TRUE(face_->Enabled(control)) << ControlName(control);
    }
    EXPECT_TRUE(face_->Rows(ListControl::lstApply).empty());
    EXPECT_TRUE(face_->Rows(ListControl::lstImprove).empty());
    EXPECT_FALSE(face_->Visible(Control::tabMaps));
    EXPECT_TRUE(face_->Tabs().empty());
  }

  // Declared first, so it is destroyed last, after the window that may still hold a file in it.
  TempDir dir_;
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::unique_ptr<FaceDriver> face_;
};

TEST_F(FaceChecks, StartsWithNoFileAndTheFocusOnCancel) {
  EXPECT_EQ(face_->Title(), "Tilewright");
  const std::pair<Control, const char*> texts[] = {
      {Control::lblFile, "Civilization II savegame:"}, {Control::cmdBrowse, "Browse..."},
      {Control::fraImprove, "Edit tile improvements"}, {Control::lblApply, "..."},
      {Control::lblToFrom, "to all ..."},               {Control::cmdOK, "OK"},
      {Control::cmdCancel, "Cancel"},                   {Control::cmdApply, "Apply"},
      {Control::cmdHelp, "Help"},                       {Control::txtFile, ""},
      {Control::cboAddRemove, "Add"},
  };
  for (const auto& [control, text] : texts) EXPECT_EQ(face_->Text(control), text) << ControlName(control);
  ExpectNoFile();
  EXPECT_EQ(face_->Focus(), Control::cmdCancel);
  // With no request recorded, the preview counts no tile.
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes no tile");
  EXPECT_TRUE(face_->Messages().empty());
}

TEST_F(FaceChecks, ShowsAFileOfAnyNumberOfMapsAndThenNone) {
  struct Case {
    std::int16_t Version;
    std::int16_t ExtraMaps;
    std::vector<std::string> Tabs;
  };
  // A single map (ExtraMaps 0) gives no tabs at all; from two maps on there is one tab per map, so
  // ExtraMaps 3 gives four.
  const Case cases[] = {
      {39, 0, {}},
      {49, 1, {"Map 1", "Map 2"}},
      {50, 3, {"Map 1", "Map 2", "Map 3", "Map 4"}},
      {49, 2, {"Map 1", "Map 2", "Map 3"}},
  };
  // A long path: the box shows its end, where the file's name is.
  const auto folder = dir_ / "a folder with a long name for the path box" / "and another one";
  std::filesystem::create_directories(folder);
  // The files load one after another into the same window, each replacing the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tabs.size());
    // The name carries the tab count, so maps0.sav, maps2.sav, maps4.sav and maps3.sav are
    // separate files.
    const auto path = folder / ("maps" + std::to_string(c.Tabs.size()) + ".sav");
    WriteBytes(path, BuildSave({.Version = c.Version, .ExtraMaps = c.ExtraMaps}).Bytes);
    Browse(path);
    EXPECT_EQ(face_->Text(Control::txtFile), Shown(path));
    EXPECT_TRUE(face_->PathBoxShowsItsEnd());
    for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove, Control::cmdOK,
                                  Control::cmdApply}) {
      EXPECT_TRUE(face_->Enabled(control)) << ControlName(control);
    }
    // ExtraMaps counts the maps beyond the first: 1 extra gives 2 maps, and so the rows for 2
    // maps.
    const auto maps = static_cast<std::int16_t>(c.ExtraMaps + 1);
    EXPECT_EQ(face_->Rows(ListControl::lstApply), ApplyRowsShown(maps));
    EXPECT_EQ(face_->Rows(ListControl::lstImprove), ImproveRowsShown(maps));
    EXPECT_EQ(face_->Tabs(), c.Tabs);
    EXPECT_EQ(face_->Visible(Control::tabMaps), !c.Tabs.empty());
    if (!c.Tabs.empty()) {
      // Tabs are numbered from 1, and a load selects the first map's tab.
      EXPECT_EQ(face_->SelectedTab(), 1);
    }
    // A fresh load starts with nothing selected in either list.
    EXPECT_EQ(face_->Selected(ListControl::lstApply), "");
    EXPECT_EQ(face_->Selected(ListControl::lstImprove), "");
  }
  // There is one entry per open, four loads so far, and the cursor was busy during each.
  EXPECT_EQ(face_->BusyWhileOpening(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(face_->Messages().empty());

  // The choice of Add or Remove and the label's text are kept through every load.
  face_->ChooseInCombo(1);
  Browse(WriteSave("one.sav", {.Version = 40}));
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Remove");
  EXPECT_EQ(face_->Text(Control::lblToFrom), "from all ...");

  // A file that is no save: the window goes back to no file.
  Write("notes.txt", {'h', 'i'});
  // The two bytes "hi" are no save, so this load is refused.
  Browse(dir_ / "notes.txt");
  ExpectNoFile();
  // The refusal also releases the file that was loaded before it.
  EXPECT_FALSE(FileHeld());
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Remove");
  EXPECT_EQ(face_->Text(Control::lblToFrom), "from all ...");
}

TEST_F(FaceChecks, ClicksAreRecordedInTheRequestOfTheMapShown) {
  // Nothing is recorded while no file is shown: the controls take no clicks.
  face_->ChooseInCombo(1);
  face_->ClickRow(ListControl::lstApply, 0);
  EXPECT_EQ(face_->Records().Record(1), MapSettings{});
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Add");

  Browse(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  // The reference is held across the clicks below, so each check reads the record as it stands
  // after the latest click.
  const Settings& records = face_->Records();
  face_->ClickRow(ListControl::lstApply, 2);
  // A list records its selected rows as their numbers joined by dots.
  EXPECT_EQ(records.Record(1).ApplyList, "2");
  face_->ClickRow(ListControl::lstApply, 4, RowClick::Ctrl);
  // Ctrl adds row 4 to row 2 instead of replacing it, which gives "2.4".
  EXPECT_EQ(records.Record(1).ApplyList, "2.4");
  face_->ClickRow(ListControl::lstApply, 5);  // a plain click selects that row alone
  EXPECT_EQ(records.Record(1).ApplyList, "5");
  // Shift from 5 through 8 fills in every row between them: 5, 6, 7 and 8.
  face_->ClickRow(ListControl::lstApply, 8, RowClick::Shift);  // the range from the last clicked row
  EXPECT_EQ(records.Record(1).ApplyList, "5.6.7.8");
  face_->ClickRow(ListControl::lstApply, 6, RowClick::Ctrl);  // Ctrl takes one row out again
  EXPECT_EQ(records.Record(1).ApplyList, "5.7.8");
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "5.7.8");
  face_->ClickRow(ListControl::lstImprove, 13);
  face_->ClickRow(ListControl::lstImprove, 2, RowClick::Ctrl);
  // Rows 13 and then 2 were clicked, yet ImproveList is "2.13": rows are recorded in ascending
  // order, not in click order.
  const MapSettings first{AddOrRemove::Add, "5.7.8", "2.13", {}};
  EXPECT_EQ(records.Record(1), first);

  // Switching to map 2 shows record 2, which is still empty, so both lists clear.
  face_->ClickTab(2);
  EXPECT_EQ(face_->SelectedTab(), 2);
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "") << "map 2 has asked for nothing yet";
  EXPECT_EQ(face_->Selected(ListControl::lstImprove), "");
  // Remove is chosen for map 2 alone; record 1 keeps Add.
  face_->ChooseInCombo(1);
  EXPECT_EQ(face_->Text(Control::lblToFrom), "from all ...");
  face_->ClickRow(ListControl::lstApply, 10);
  face_->ClickRow(ListControl::lstImprove, 21);
  const MapSettings second{AddOrRemove::Remove, "10", "21", {}};
  EXPECT_EQ(records.Record(2), second);
  EXPECT_EQ(records.Record(1), first) << "changes under Map 2 go to record 2 only";

  // Going back to map 1 restores its combo choice and both of its selections from record 1.
  face_->ClickTab(1);
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Add");
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "5.7.8");
  EXPECT_EQ(face_->Selected(ListControl::lstImprove), "2.13");
  EXPECT_EQ(face_->Text(Control::lblToFrom), "from all ...") << "putting a request back leaves the label alone";
  face_->ClickTab(2);
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Remove");
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "10");
  EXPECT_EQ(face_->Selected(ListControl::lstImprove), "21");
  EXPECT_EQ(records.Record(1), first) << "selecting tabs back and forth changes no record";
  EXPECT_EQ(records.Record(2), second);
  for (const Control control : {Control::lstApply, Control::lstImprove, Control::cboAddRemove}) {
    EXPECT_TRUE(face_->Enabled(control)) << ControlName(control);
  }
  // Choosing again updates both the label and the record of the map shown.
  face_->ChooseInCombo(0);
  EXPECT_EQ(face_->Text(Control::lblToFrom), "to all ...");
  EXPECT_EQ(records.Record(2).AddRemove, AddOrRemove::Add);
}

TEST_F(FaceChecks, ClicksBecomeChangedImprovementsOnDiskAndOkWritesAndEnds) {
  // ExtraMaps 1 gives two maps, and TileCount 400 is how many tiles the loops below walk on each
  // of them.
  const BuiltSave built = BuildSave({.Version = 49, .Count = 4, .TileCount = 400, .ExtraMaps = 1, .Seed = 21});
  const auto path = Write("campaign.sav", built.Bytes);
  // Returns a reference into the given buffer, so the expected bytes can be edited in place; maps
  // are numbered from 0 here, unlike tabs and records.
  const auto improvements = [&](Bytes& bytes, int map, int tile) -> std::uint8_t& {
    return bytes[static_cast<std::size_t>(built.ImprovementsOffset(map, tile))];
  };
  // Terrain is the low nibble of the tile byte, read from the untouched built bytes.
  const auto terrain = [&](int map, int tile) { return built.Bytes[static_cast<std::size_t>(built.TileOffset(map, tile))] & 0x0F; };
  Browse(path);
  // Map 1: Remove Road and Railroad (rows 4, 5) from Hills and from tiles with a Fortress.
  face_->ClickRow(ListControl::lstApply, 4);
  face_->ClickRow(ListControl::lstApply, 5, RowClick::Shift);
  face_->ClickRow(ListControl::lstImprove, 4);
  face_->ClickRow(ListControl::lstImprove, 17, RowClick::Ctrl);
  // Map 2: Transporter (row 10) on Ocean, and a choice of Add that Apply will not use.
  face_->ClickTab(2);
  face_->ChooseInCombo(0);
  face_->ClickRow(ListControl::lstApply, 10);
  face_->ClickRow(ListControl::lstImprove, 10);
  // Remove is what every map gets: the choice the combo shows when Apply is pressed.
  face_->ChooseInCombo(1);

  // The expected file is worked out here from the original bytes, apart from the program.
  Bytes expected = built.Bytes;
  for (int g = 0; g < 400; ++g) {
    std::uint8_t& first = improvements(expected, 0, g);
    // On map 1, bits 0x30 are cleared on tiles whose terrain is 4 or whose improvement byte has
    // 0x40 set; matching either kind is enough.
    if (terrain(0, g) == 4 || (first & 0x40)) first = static_cast<std::uint8_t>(first & ~0x30);
    std::uint8_t& second = improvements(expected, 1, g);
    // On map 2, bits 0x82 are cleared on terrain 10, under Remove, even though Add was chosen
    // while map 2 was shown.
    if (terrain(1, g) == 10) second = static_cast<std::uint8_t>(second & ~0x82);
  }
  // If the seed produced no tile that changes, the comparisons below would pass without Apply
  // doing anything.
  ASSERT_NE(expected, built.Bytes);

  // The map shown had its request carried out like the other, and by the time the file is
  // written both lists are cleared.
  std::vector<std::string> selectedWhileWriting;
  // The hook runs from inside the write, so it sees the window as it is while the file is written;
  // it may run more than once.
  faults_->BeforeWrite = [&] {
    selectedWhileWriting.push_back(face_->Selected(ListControl::lstApply) + "|" + face_->Selected(ListControl::lstImprove));
  };
  face_->Click(Control::cmdApply);
  // Cleared, so that the OK write later in the test adds nothing to the vector.
  faults_->BeforeWrite = nullptr;
  ASSERT_FALSE(selectedWhileWriting.empty());
  for (const std::string& selected : selectedWhileWriting) EXPECT_EQ(selected, "|");
  EXPECT_TRUE(face_->Messages().empty());
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_FALSE(face_->Ended());
  // Apply keeps the file open for further requests.
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "");
  EXPECT_EQ(face_->Selected(ListControl::lstImprove), "");
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Remove") << "Apply leaves the combo's choice";
  // Both records are back to their default once Apply has written them.
  EXPECT_EQ(face_->Records().Record(1), MapSettings{});
  EXPECT_EQ(face_->Records().Record(2), MapSettings{});
  face_->ClickTab(1);
  EXPECT_EQ(face_->Text(Control::cboAddRemove), "Add") << "an emptied record puts Add back";

  // A second request through OK: Add Pollution to every Desert tile of map 1.
  face_->ClickRow(ListControl::lstApply, 7);
  face_->ClickRow(ListControl::lstImprove, 0);
  for (int g = 0; g < 400; ++g) {
    // Row 0 here is a Desert tile, which is terrain 0; Add sets bit 0x80 on each such tile.
    if (terrain(0, g) == 0) improvements(expected, 0, g) |= 0x80;
  }
  face_->Click(Control::cmdOK);
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_TRUE(face_->Ended()) << "OK ends the program";
  // Ending the program closes the file.
  EXPECT_FALSE(FileHeld());
}

TEST_F(FaceChecks, CancelAndTheCloseBoxEndWithoutWritingMore) {
  const BuiltSave built = BuildSave({.Version = 44, .TileCount = 300, .Seed = 5});
  const auto path = Write("keep.sav", built.Bytes);
  Bytes expected = built.Bytes;
  for (int g = 0; g < 300; ++g) {
    // Only the first request is expected on disk: Mining sets bit 0x08 on each Grassland tile,
    // which is terrain 2.
    if ((built.Bytes[static_cast<std::size_t>(built.TileOffset(0, g))] & 0x0F) == 2) {
      expected[static_cast<std::size_t>(built.ImprovementsOffset(0, g))] |= 0x08;
    }
  }
  Browse(path);
  face_->ClickRow(ListControl::lstApply, 3);   // Mining
  face_->ClickRow(ListControl::lstImprove, 2);  // on Grassland
  face_->Click(Control::cmdApply);
  // This second request is never written, since Cancel ends the program before any further write.
  face_->ClickRow(ListControl::lstApply, 6);
  face_->ClickRow(ListControl::lstImprove, 3);
  face_->Click(Control::cmdCancel);
  EXPECT_TRUE(face_->Ended());
  EXPECT_EQ(ReadBytes(path), expected) << "what Apply wrote stays; nothing more is written";
  EXPECT_FALSE(FileHeld()) << "the end of the program closes the file";

  // The same file is loaded in a new window, and the close box must drop a pending request as
  // Cancel did.
  Restart();
  Browse(path);
  face_->ClickRow(ListControl::lstApply, 6);
  face_->ClickRow(ListControl::lstImprove, 3);
  face_->CloseBox();
  EXPECT_TRUE(face_->Ended());
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_FALSE(FileHeld());
}

// Which message each refusal gives is the model's; here it reaches the screen as one warning.
TEST_F(FaceChecks, ARefusedLoadShowsOneWarningAfterTheCursorIsBackAndHoldsNoFile) {
  Browse(WriteSave("good.sav", {.Version = 49, .ExtraMaps = 1}));
  ASSERT_TRUE(FileHeld());
  // Dropped: an open-file dialog would itself refuse a file that does not exist.
  face_->Drop({dir_ / "missing.sav"});
  ASSERT_EQ(face_->Messages().size(), 1u);
  const MessageSeen message = face_->Messages()[0];
  EXPECT_TRUE(message.Warning);
  EXPECT_EQ(message.Text, NameInMessages(dir_ / "missing.sav") + " was not found.");
  EXPECT_FALSE(message.Busy) << "the cursor is back before the message";
  EXPECT_FALSE(FileHeld()) << "the earlier file is released too";
  ExpectNoFile();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.sav")) << "a load creates no file";
}

TEST_F(FaceChecks, AFailedWriteIsReportedAndTheFileStaysShown) {
  const auto path = WriteSave("full.sav", {.Version = 39, .TileCount = 50});
  Browse(path);
  face_->ClickRow(ListControl::lstApply, 1);
  face_->ClickRow(ListControl::lstImprove, 0);
  face_->ClickRow(ListControl::lstImprove, 10, RowClick::Shift);
  // The fault plan limits the write-back to 100 bytes; it is set after the load, so only the OK
  // below meets the limit.
  faults_->WritableBytes = 100;
  face_->Click(Control::cmdOK);
  ASSERT_EQ(face_->Messages().size(), 1u);
  EXPECT_TRUE(face_->Messages()[0].Warning);
  // Only the start of the message is compared.
  const std::string start =
      "An unexpected error (#61) occurred while saving " + NameInMessages(path) + ".\n\nThe file could not be written";
  EXPECT_EQ(face_->Messages()[0].Text.substr(0, start.size()), start);
  EXPECT_FALSE(face_->Ended()) << "OK whose write-back failed does not end the program";
  EXPECT_TRUE(FileHeld());
  // The path box still shows the file after the failure.
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(path));
}

TEST_F(FaceChecks, HelpShowsTheGuideAndChangesNothing) {
  const auto path = WriteSave("world.sav", {.Version = 39, .TileCount = 20});
  const Bytes before = ReadBytes(path);
  Browse(path);
  face_->ClickRow(ListControl::lstApply, 1);
  face_->ClickRow(ListControl::lstImprove, 1);
  face_->Click(Control::cmdHelp);
  ASSERT_EQ(face_->Messages().size(), 1u);
  // Help's message is information, not a warning.
  EXPECT_FALSE(face_->Messages()[0].Warning);
  const std::string start = "Tilewright adds improvements to, or removes them from, every tile of chosen kinds";
  EXPECT_EQ(face_->Messages()[0].Text.substr(0, start.size()), start);
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "1");
  // Help leaves both the selection and record 1 as they were.
  EXPECT_EQ(face_->Records().Record(1).ImproveList, "1");
}

// Tiles laid out by hand: map 1 has two Grassland tiles without a road, map 2 one.
TEST_F(FaceChecks, TheApplyButtonTellsHowManyTilesApplyWouldChange) {
  // Map 1 holds {2, 0} and {2, 0x04}, and map 2 holds {2, 0x10} and {2, 0}. Only the terrain-2
  // pairs without 0x10 are counted, which gives the 2 and 1 below.
  const auto path = Write("preview.sav", SaveWithTiles({.Version = 49}, {{{2, 0}, {2, 0x04}, {1, 0x10}, {10, 0}},
                                                                          {{2, 0x10}, {2, 0}, {0, 0}, {3, 0}}})
                                             .Bytes);
  Browse(path);
  face_->ClickRow(ListControl::lstApply, 4);    // Road
  face_->ClickRow(ListControl::lstImprove, 2);  // on Grassland
  // Map 2 has no request yet, so it adds nothing to the total.
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");
  face_->ClickTab(2);
  face_->ClickRow(ListControl::lstApply, 4);
  face_->ClickRow(ListControl::lstImprove, 2);
  // The total sums the maps: 2 + 1 = 3. A count of one reads "1 tile" and a count of zero reads
  // "no tile".
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 3 tiles\nMap 1: 2 tiles\nMap 2: 1 tile");
  face_->Click(Control::cmdApply);
  // Apply empties every record, so nothing is left to preview.
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes no tile");
}

TEST_F(FaceChecks, TabFollowsTheDesignOrderBothWaysPassingOverWhatCannotTakeTheFocus) {
  ASSERT_EQ(face_->Focus(), Control::cmdCancel);
  // No file: the lists, the combo, OK, Apply and the hidden strip are passed over.
  std::vector<std::optional<Control>> seen;
  // Five presses from Cancel pass the four controls that can take the focus and wrap back to Help.
  for (int i = 0; i < 5; ++i) {
    face_->PressKey(Key::Tab);
    seen.push_back(face_->Focus());
  }
  EXPECT_EQ(seen, (std::vector<std::optional<Control>>{Control::cmdHelp, Control::txtFile, Control::cmdBrowse,
                                                       Control::cmdCancel, Control::cmdHelp}));

  Browse(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  // There are eleven entries, the start plus ten presses, and they come back to OK, so with a file
  // loaded ten controls are in the cycle.
  face_->FocusOn(Control::cmdOK);
  seen = {face_->Focus()};
  for (int i = 0; i < 10; ++i) {
    face_->PressKey(Key::Tab);
    seen.push_back(face_->Focus());
  }
  EXPECT_EQ(seen, (std::vector<std::optional<Control>>{Control::cmdOK, Control::cmdCancel, Control::lstApply,
                                                       Control::lstImprove, Control::cboAddRemove, Control::cmdApply,
                                                       Control::cmdHelp, Control::tabMaps, Control::txtFile,
                                                       Control::cmdBrowse, Control::cmdOK}));
  // Shift+Tab from OK, the last control reached above, goes back to Browse.
  face_->PressKey(Key::ShiftTab);
  EXPECT_EQ(face_->Focus(), Control::cmdBrowse) << "Shift+Tab goes back";
  face_->PressKey(Key::ShiftTab);
  EXPECT_EQ(face_->Focus(), Control::txtFile);
}

TEST_F(FaceChecks, EscapeAnywhereEndsTheProgram) {
  const auto two = WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1});
  for (const Control control : {Control::lstImprove, Control::cboAddRemove, Control::txtFile, Control::cmdHelp,
                                Control::tabMaps, Control::cmdOK}) {
    SCOPED_TRACE(ControlName(control));
    // Each pass needs a new window, since the previous Escape ended the program.
    Restart();
    Browse(two);
    face_->FocusOn(control);
    ASSERT_EQ(face_->Focus(), control);
    face_->PressKey(Key::Escape);
    EXPECT_TRUE(face_->Ended());
    // Escape ends the program without any message.
    EXPECT_TRUE(face_->Messages().empty());
  }
}

TEST_F(FaceChecks, EnterPressesOnlyTheFocusedButton) {
  const auto path = WriteSave("one.sav", {.Version = 44, .TileCount = 200});
  const Bytes before = ReadBytes(path);
  Browse(path);
  // A request that changes tiles: any Apply or OK would write.
  face_->ClickRow(ListControl::lstApply, 4);
  face_->ClickRow(ListControl::lstImprove, 0);
  face_->ClickRow(ListControl::lstImprove, 10, RowClick::Shift);
  // None of these controls is a button, so Enter on them must do nothing.
  for (const Control control : {Control::lstApply, Control::lstImprove, Control::cboAddRemove, Control::txtFile}) {
    face_->FocusOn(control);
    face_->PressKey(Key::Return);
  }
  EXPECT_FALSE(face_->Ended());
  EXPECT_TRUE(face_->Messages().empty()) << "no button was pressed";
  EXPECT_EQ(ReadBytes(path), before) << "Enter wrote the file";

  face_->FocusOn(Control::cmdHelp);
  face_->PressKey(Key::Return);
  ASSERT_EQ(face_->Messages().size(), 1u);
  EXPECT_FALSE(face_->Messages()[0].Warning);
  EXPECT_EQ(ReadBytes(path), before);

  // The click moves the focus to Help, so the next Return presses Help again.
  face_->Click(Control::cmdHelp);
  ASSERT_EQ(face_->Messages().size(), 2u);
  face_->PressKey(Key::Return);
  EXPECT_EQ(face_->Messages().size(), 3u) << "the button the user clicked keeps the focus";

  face_->FocusOn(Control::cboAddRemove);
  // Tab from the combo reaches Apply, following the order checked in the Tab test.
  face_->PressKey(Key::Tab);
  ASSERT_EQ(face_->Focus(), Control::cmdApply);
  face_->PressKey(Key::Return);
  EXPECT_NE(ReadBytes(path), before) << "Enter on Apply applies";
  // The applied request is cleared, as after any Apply.
  EXPECT_EQ(face_->Selected(ListControl::lstApply), "");
  EXPECT_EQ(face_->Focus(), Control::cmdApply) << "and the focus stays on Apply";
}

// A load passes through the no-file state, which disables the controls. Afterwards the focus is
// back where the user had it, or, if that control is gone, on the path box, where Enter presses
// nothing.
TEST_F(FaceChecks, LoadsLeaveTheFocusWhereItWasOrOnThePathBox) {
  const auto two = WriteSave("two.sav", {.Version = 50, .ExtraMaps = 1});
  const auto notes = Write("notes.txt", {'h', 'i'});
  for (const auto& file : {two, notes, two}) {
    face_->AnswerDialogWith(file);
    face_->FocusOn(Control::cmdBrowse);
    // Space on a focused Browse presses it; each load, whether it works or is refused, leaves the
    // focus on Browse, which stays enabled.
    face_->PressKey(Key::Space);
    EXPECT_EQ(face_->Focus(), Control::cmdBrowse);
  }
  // Only notes.txt gave a message; both loads of two.sav were silent.
  ASSERT_EQ(face_->Messages().size(), 1u) << "the one for the file that is no save";

  // Clicking a row gives that list the focus.
  face_->ClickRow(ListControl::lstImprove, 3);
  // Reloading keeps the focus on the list, which is enabled again once the load ends.
  face_->Drop({two});
  EXPECT_EQ(face_->Focus(), Control::lstImprove);
  face_->Drop({dir_ / "missing.sav"});
  EXPECT_EQ(face_->Focus(), Control::txtFile) << "the list is disabled now";
}

TEST_F(FaceChecks, ADroppedFileLoadsAsBrowseWouldAndADropOfSeveralLoadsNone) {
  const auto two = WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1});
  const auto one = WriteSave("one.sav", {.Version = 39});
  face_->Drop({two});
  // A single busy entry means the drop opened the file exactly once.
  EXPECT_EQ(face_->BusyWhileOpening(), std::vector<bool>{true});
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(two));
  EXPECT_EQ(face_->Tabs().size(), 2u);

  // A drop of two files loads neither and leaves two.sav shown.
  face_->Drop({one, two});
  EXPECT_EQ(face_->BusyWhileOpening().size(), 1u) << "nothing more was opened";
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(two));

  const auto notes = Write("notes.txt", {'h', 'i'});
  face_->Drop({notes});
  ASSERT_EQ(face_->Messages().size(), 1u);
  EXPECT_EQ(face_->Messages()[0].Text, NameInMessages(notes) + " is not a valid Civilization II savegame or scenario.");
  EXPECT_FALSE(face_->Messages()[0].Busy);
  ExpectNoFile();
}

TEST_F(FaceChecks, AFileGivenAtTheStartLoadsOnceTheWindowIsShown) {
  const auto path = WriteSave("start.sav", {.Version = 50, .ExtraMaps = 2});
  face_.reset();
  // The file given at the start is opened once, with the busy cursor, and its three maps get three
  // tabs.
  face_ = StartFace(faults_, path);
  EXPECT_EQ(face_->BusyWhileOpening(), std::vector<bool>{true});
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(path));
  EXPECT_EQ(face_->Tabs(), (std::vector<std::string>{"Map 1", "Map 2", "Map 3"}));
  EXPECT_TRUE(FileHeld());
  EXPECT_TRUE(face_->Messages().empty());
}

}  // namespace
}  // namespace tilewright::testing
