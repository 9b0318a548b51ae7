// The commands, from the user's action to what the window shows and what lands on disk: the
// load with its messages, Apply, OK, Cancel, Help and the open-file dialog.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class CommandsTest : public ModelTest {
 protected:
  // Runs after every test of this suite: a command that set the busy cursor and returned without
  // clearing it fails whichever test ran it.
  ~CommandsTest() override { EXPECT_FALSE(view_.Busy) << "no command may leave the busy cursor behind"; }
};

TEST_F(CommandsTest, ALoadShowsTheFileUnderTheBusyCursorAndNothingElse) {
  // ExtraMaps 1 gives a file of two maps, so the strip shows two tabs.
  const auto path = Write("two.sav", BuildSave({.Version = 49, .TileCount = 30, .ExtraMaps = 1}).Bytes);
  Browse(path);
  // busyWhileOpening_ has one entry per open, saying whether the busy cursor was up: here exactly
  // one open, made under it.
  EXPECT_EQ(busyWhileOpening_, std::vector<bool>{true});
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));
  EXPECT_EQ(view_.Tabs, (std::vector<std::string>{"Map 1", "Map 2"}));
  EXPECT_TRUE(view_.IsEnabled(Control::cmdApply));
  // A load that succeeds shows no message of any kind.
  EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CommandsTest, ADropOfOneFileLoadsItAndADropOfSeveralLoadsNone) {
  const auto one = Write("one.sav", BuildSave({.Version = 39}).Bytes);
  const auto two = Write("two.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  // TakesDrop is asked with the count of files alone; both zero and two are refused.
  EXPECT_FALSE(WindowModel::TakesDrop(0));
  EXPECT_FALSE(WindowModel::TakesDrop(2));

  model_->OnFilesDropped({two});
  EXPECT_EQ(busyWhileOpening_, std::vector<bool>{true});
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(two));
  EXPECT_EQ(view_.Tabs.size(), 2u);

  // A drop of two files and a drop of none each open nothing.
  model_->OnFilesDropped({one, two});
  model_->OnFilesDropped({});
  EXPECT_EQ(busyWhileOpening_.size(), 1u) << "nothing more was opened";
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(two)) << "the file shown stays shown";
  EXPECT_TRUE(FileHeld());
  EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CommandsTest, ARefusedLoadLeavesNoFileAndOneMessageShownAfterTheCursorIsBack) {
  Bytes unknownVersion = BuildSave({.Version = 39}).Bytes;
  // One changed byte turns a good file into the case of an unknown version below.
  unknownVersion[10] = 45;
  struct Case {
    const char* File;
    std::optional<Bytes> Content;  // nothing: the file does not exist
    const char* Expected;         // after the name
  };
  const Case cases[] = {
      {"notes.txt", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
       " is not a valid Civilization II savegame or scenario."},
      {"odd.sav", unknownVersion, " has an unknown Civilization II version number."},
      {"missing.sav", std::nullopt, " was not found."},
      {"five.scn", BuildSave({.Version = 50, .TileCount = 2, .ExtraMaps = 4}).Bytes,
       " holds 5 maps; Tilewright edits files of at most four maps."},
  };
  const auto good = Write("good.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Each case starts with a good file held, so the test also sees that a refused load releases
    // it.
    Browse(good);
    ASSERT_TRUE(FileHeld());
    // Cleared so that the count below holds only the refused load's messages.
    view_.Messages.clear();
    const auto path = dir_ / c.File;
    // A file is written only when the case has content, so missing.sav is never created by the
    // test.
    if (c.Content) Write(c.File, *c.Content);

    Browse(path);
    ASSERT_EQ(view_.Messages.size(), 1u);
    EXPECT_TRUE(view_.Messages[0].Warning);
    EXPECT_EQ(view_.Messages[0].Text, NameInMessages(path) + c.Expected);
    EXPECT_FALSE(view_.Messages[0].Busy) << "the cursor is back before the message";
    EXPECT_FALSE(FileHeld()) << "the earlier file is released too";
    EXPECT_EQ(view_.Text(Control::txtFile), "");
    EXPECT_FALSE(view_.IsEnabled(Control::cmdOK));
    EXPECT_TRUE(view_.Tabs.empty());
    // With no file held, the preview shows the same text as before any load.
    EXPECT_EQ(view_.Preview, "Apply changes no tile");
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.sav")) << "a load creates no file";
}

TEST_F(CommandsTest, ALoadThatFailsPartWaySaysWhyAndHoldsNoFile) {
  BuiltSave cut = BuildSave({.Version = 40, .TileCount = 9});
  // The header stays whole and the file ends 20 bytes into map 1, so the load fails part of the
  // way in, yet it gives the same message as a file of another kind.
  cut.Bytes.resize(static_cast<std::size_t>(cut.MapOffset(0) + 20));  // it ends inside the map
  const auto shortFile = Write("short.sav", cut.Bytes);
  Browse(shortFile);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_EQ(view_.Messages[0].Text,
            NameInMessages(shortFile) + " is not a valid Civilization II savegame or scenario.");

  const auto worn = Write("worn disk.sav", BuildSave({.Version = 44}).Bytes);
  // From here on, every read through the fault plan fails, so the next load gives the numbered
  // error message instead of a verdict on the file.
  faults_->FailReads = true;
  Browse(worn);
  // Messages build up across loads: index 1 belongs to the second load.
  ASSERT_EQ(view_.Messages.size(), 2u);
  EXPECT_EQ(view_.Messages[1].Text, "An unexpected error (#57) occurred while loading " + NameInMessages(worn) +
                                        ".\n\nThe file could not be read: the disk reported an input/output error.");
  EXPECT_FALSE(view_.Messages[1].Busy);
  EXPECT_FALSE(FileHeld());
}

TEST_F(CommandsTest, LoadingTheShownFileAgainReadsItAsItNowIsOnDisk) {
  const auto path = Write("world.sav", BuildSave({.Version = 50, .ExtraMaps = 1}).Bytes);
  Browse(path);
  Select(ListControl::lstApply, {2});
  ASSERT_EQ(view_.Tabs.size(), 2u);
  // The file is rewritten on disk while it is held, now with four maps.
  WriteBytes(path, BuildSave({.Version = 50, .ExtraMaps = 3, .Seed = 9}).Bytes);

  Browse(path);
  EXPECT_EQ(view_.Tabs.size(), 4u);
  // The second load releases the first handle, so one file is open, not two.
  EXPECT_EQ(faults_->OpenFiles, 1);
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{}) << "a load empties the records";
  // The list shows the emptied record, not the selection made before the load.
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "");
}

TEST_F(CommandsTest, ApplyChangesEveryMapWithTheChoiceShownThenOkWritesAgainAndCloses) {
  const BuiltSave built = BuildSave({.Version = 49, .Count = 2, .TileCount = 200, .ExtraMaps = 1, .Seed = 7});
  const auto path = Write("campaign.sav", built.Bytes);
  Browse(path);
  // Map 1: Road (row 4) on Grassland (row 2); map 2: Pollution (7) on tiles holding a Road (15).
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {2});
  SelectTab(2);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {15});
  // Choice 0 is Add, and it serves both maps at this Apply.
  Choose(0);

  // The expected bytes are worked out from the built file: a map 1 tile gains 0x10 where the low
  // nibble of its terrain byte is 2; a map 2 improvement byte that holds 0x10 gains 0x80, so 0x14
  // becomes 0x94 while 0x04 stays.
  Bytes expected = built.Bytes;
  for (int g = 0; g < 200; ++g) {
    std::uint8_t& first = expected[built.ImprovementsOffset(0, g)];
    if ((built.Bytes[built.TileOffset(0, g)] & 0x0F) == 2) first = static_cast<std::uint8_t>(first | 0x10);
    std::uint8_t& second = expected[built.ImprovementsOffset(1, g)];
    if (second & 0x10) second = static_cast<std::uint8_t>(second | 0x80);
  }
  // This guards against a build in which no tile qualifies; there Apply would change nothing and
  // the comparison would prove nothing.
  ASSERT_NE(expected, built.Bytes);

  Click(Control::cmdApply);
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_TRUE(view_.Messages.empty());
  // After Apply the file stays held, so another Apply or OK can follow.
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "");
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{});
  EXPECT_EQ(model_->MapRequests().Record(2), MapSettings{});
  // Apply also puts the combo back to Add, besides emptying the record of every map.
  EXPECT_EQ(view_.ComboChoice, 0);
  EXPECT_EQ(view_.Preview, "Apply changes no tile");

  // OK: Remove Road from every Grassland tile of map 1 (Remove serves every map), then close.
  SelectTab(1);
  // Remove: the loop below clears 0x10 with &= 0xEF on each Grassland tile of map 1, including the
  // tiles the first Apply set.
  Choose(1);
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {2});
  for (int g = 0; g < 200; ++g) {
    if ((built.Bytes[built.TileOffset(0, g)] & 0x0F) == 2) expected[built.ImprovementsOffset(0, g)] &= 0xEF;
  }
  // OK writes the request, then closes the window and releases the file.
  Click(Control::cmdOK);
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_TRUE(view_.Closed);
  EXPECT_FALSE(FileHeld());
}

TEST_F(CommandsTest, ARequestMadeForTheFileBeforeIsNeverCarriedOutOnTheNext) {
  const auto first = Write("first.sav", BuildSave({.Version = 39, .TileCount = 40, .Seed = 2}).Bytes);
  const Bytes second = BuildSave({.Version = 39, .TileCount = 40, .Seed = 3}).Bytes;
  const auto secondPath = Write("second.sav", second);
  Browse(first);
  // Every row of both lists is selected on the first file; the load of the second must drop this
  // selection.
  Select(ListControl::lstApply, {0, 1, 2, 3, 4, 5, 6, 7});
  Select(ListControl::lstImprove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Browse(secondPath);
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{});
  Click(Control::cmdApply);
  // Apply has an empty request, so the second file's bytes stand as built.
  EXPECT_EQ(ReadBytes(secondPath), second);
}

TEST_F(CommandsTest, ALoadEmptiesTheRequestOfEveryMapNotOnlyTheMapShown) {
  const auto first = Write("first.sav", BuildSave({.Version = 49, .TileCount = 40, .ExtraMaps = 1, .Seed = 2}).Bytes);
  const Bytes second = BuildSave({.Version = 49, .TileCount = 40, .ExtraMaps = 1, .Seed = 3}).Bytes;
  const auto secondPath = Write("second.sav", second);
  Browse(first);
  // The request is made on map 2 and the tab is turned back to map 1 before the load, so a load
  // that emptied only the map shown would leave map 2's request behind.
  SelectTab(2);
  Select(ListControl::lstApply, {0, 1, 2, 3, 4, 5, 6, 7});
  Select(ListControl::lstImprove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  SelectTab(1);
  Browse(secondPath);
  Click(Control::cmdApply);
  EXPECT_EQ(ReadBytes(secondPath), second) << "map 2's request of the earlier file was carried out";
}

TEST_F(CommandsTest, AFailedApplyStillEmptiesEveryRequest) {
  const auto path = Write("two.sav", BuildSave({.Version = 49, .TileCount = 40, .ExtraMaps = 1}).Bytes);
  Browse(path);
  for (const int map : {2, 1}) {
    SelectTab(map);
    Select(ListControl::lstApply, {4});
    Select(ListControl::lstImprove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  }
  // No byte can be written, so Apply fails with a single message.
  faults_->WritableBytes = 0;
  Click(Control::cmdApply);
  ASSERT_EQ(view_.Messages.size(), 1u);
  // Selecting a tab shows that map's record in the lists, so these checks read each record, not
  // the lists' last state.
  SelectTab(2);
  SelectTab(1);
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "");
  SelectTab(2);
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "");
}

TEST_F(CommandsTest, ApplyTakesAddOrRemoveFromTheComboNotFromTheRecord) {
  // One map of three tiles: a Desert tile with 0x10, a Desert tile with 0x30 and a Plains tile
  // with 0x30.
  const BuiltSave built = SaveWithTiles({.Version = 39}, {{{0, 0x10}, {0, 0x30}, {1, 0x30}}});
  const auto path = Write("roads.sav", built.Bytes);
  Browse(path);
  Choose(1);
  Select(ListControl::lstApply, {5});    // Railroad
  Select(ListControl::lstImprove, {1});  // from Plains
  Click(Control::cmdApply);
  ASSERT_EQ(view_.ComboChoice, 1) << "the combo still shows Remove";
  ASSERT_EQ(model_->MapRequests().Record(1).AddRemove, AddOrRemove::Add) << "Apply emptied the record";
  // The record now says Add while the combo still shows Remove, so this second Apply must remove.
  Select(ListControl::lstApply, {4});    // Road
  Select(ListControl::lstImprove, {0});  // from Desert
  Click(Control::cmdApply);
  Bytes expected = built.Bytes;
  // The first Apply took Railroad from the Plains tile, 0x30 to 0x10. The second took Road from
  // both Desert tiles, 0x10 to 0x00 and 0x30 to 0x20.
  expected[built.ImprovementsOffset(0, 0)] = 0x00;
  expected[built.ImprovementsOffset(0, 1)] = 0x20;
  expected[built.ImprovementsOffset(0, 2)] = 0x10;
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(CommandsTest, AFileGivenAtTheStartLoadsOnceTheWindowIsShown) {
  const auto path = Write("start.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  // LoadWhenShown only keeps the path; the first OnShown does the load, and a later OnShown does
  // not repeat it.
  model_->LoadWhenShown(path);
  EXPECT_TRUE(busyWhileOpening_.empty()) << "nothing is opened before the window is shown";
  model_->OnShown();
  EXPECT_EQ(busyWhileOpening_, std::vector<bool>{true});
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));
  EXPECT_EQ(view_.Tabs.size(), 2u);
  model_->OnShown();
  EXPECT_EQ(busyWhileOpening_.size(), 1u) << "it loads once";
}

TEST_F(CommandsTest, AFailedWriteIsReportedAndTheFileStaysShown) {
  const auto path = Write("full.sav", BuildSave({.Version = 39, .TileCount = 50}).Bytes);
  Browse(path);
  Select(ListControl::lstApply, {0, 1, 2, 3, 4, 5, 6, 7});
  Select(ListControl::lstImprove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // Writes fail from their first byte, so OK cannot write the request.
  faults_->WritableBytes = 0;
  Click(Control::cmdOK);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_TRUE(view_.Messages[0].Warning);
  // Only the start of the text is compared, as a prefix found at position 0.
  EXPECT_EQ(view_.Messages[0].Text.rfind("An unexpected error (#61) occurred while saving " + NameInMessages(path) +
                                             ".\n\nThe file could not be written",
                                         0),
            0u)
      << view_.Messages[0].Text;
  EXPECT_FALSE(view_.Closed) << "OK keeps the window open, so nothing the user asked for is lost";
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));
}

TEST_F(CommandsTest, AFileThatCannotBeReadBackIsReportedAndNotWritten) {
  const BuiltSave built = BuildSave({.Version = 49, .TileCount = 60, .ExtraMaps = 1});
  const auto path = Write("campaign.sav", built.Bytes);
  Browse(path);
  Select(ListControl::lstApply, {1});
  Select(ListControl::lstImprove, {1});
  // With reads failing, Apply reports error #57 as a failure while saving and writes nothing.
  faults_->FailReads = true;
  Click(Control::cmdApply);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_EQ(view_.Messages[0].Text, "An unexpected error (#57) occurred while saving " + NameInMessages(path) +
                                        ".\n\nThe file could not be read: the disk reported an input/output error.");
  EXPECT_EQ(ReadBytes(path), built.Bytes);
  EXPECT_TRUE(FileHeld());
}

TEST_F(CommandsTest, AFileSavedMeanwhileByAnotherProgramIsNotOverwritten) {
  const BuiltSave built = BuildSave({.Version = 49, .TileCount = 60, .ExtraMaps = 1});
  const auto path = Write("campaign.sav", built.Bytes);
  Browse(path);
  Select(ListControl::lstApply, {1});
  Select(ListControl::lstImprove, {1});
  Bytes newer = built.Bytes;
  newer[200] ^= 0xFF;
  // Another program saves while the file is held; one flipped byte makes its content differ.
  WriteBytes(path, newer);
  Click(Control::cmdApply);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_EQ(view_.Messages[0].Text, NameInMessages(path) +
                                        " was changed by another program since it was loaded; nothing was written. "
                                        "Load it again.");
  // The other program's bytes are left as they were, and the file stays held.
  EXPECT_EQ(ReadBytes(path), newer);
  EXPECT_TRUE(FileHeld());
}

TEST_F(CommandsTest, CancelEndsWithoutWritingAndHelpExplains) {
  const BuiltSave built = BuildSave({.Version = 44, .TileCount = 20});
  const auto path = Write("keep.sav", built.Bytes);
  Browse(path);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

  // Help shows an information message, not a warning, and writes nothing.
  Click(Control::cmdHelp);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_FALSE(view_.Messages[0].Warning);
  EXPECT_EQ(view_.Messages[0].Text.rfind("Tilewright adds improvements to, or removes them from, every tile", 0), 0u);

  Click(Control::cmdCancel);
  EXPECT_TRUE(view_.Closed);
  // Cancel only closes the window; the file is released once the model hears OnClosed.
  model_->OnClosed();
  EXPECT_FALSE(FileHeld());
  // The request made before Cancel was never written.
  EXPECT_EQ(ReadBytes(path), built.Bytes);
}

TEST_F(CommandsTest, TheDialogOpensEmptyWithTheFilterAndFolderLastUsedAndCancellingChangesNothing) {
  const auto path = Write("world.sav", BuildSave({.Version = 40}).Bytes);
  // No answer is queued, so this dialog is cancelled.
  Click(Control::cmdBrowse);  // cancelled
  ASSERT_EQ(view_.DialogRequests.size(), 1u);
  // Index 1 of the four filters is All supported files, the filter chosen the first time.
  EXPECT_EQ(view_.DialogRequests[0].FilterIndex, 1) << "All supported files";
  EXPECT_EQ(view_.DialogRequests[0].Folder, std::filesystem::path());
  ASSERT_EQ(view_.DialogRequests[0].Filters.size(), 4u);
  EXPECT_EQ(view_.DialogRequests[0].Filters[1].Description, "All supported files");
  EXPECT_EQ(view_.DialogRequests[0].Filters[1].Patterns, "*.alt;*.scn;*.hot;*.net;*.sav");

  // An answer gives the file, the filter index and the folder the user ended in.
  view_.DialogAnswers.push_back({path, 3, dir_.Path() / "elsewhere"});
  Click(Control::cmdBrowse);
  EXPECT_TRUE(FileHeld());
  Select(ListControl::lstApply, {3});
  // A cancelled dialog still reports filter 0 and the folder "other", and both are kept for the
  // next time.
  view_.DialogAnswers.push_back({std::nullopt, 0, dir_.Path() / "other"});
  Click(Control::cmdBrowse);
  EXPECT_TRUE(FileHeld()) << "a cancelled dialog leaves the file held and shown";
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "3") << "and the request as it was";
  EXPECT_EQ(model_->MapRequests().Record(1).ApplyList, "3");
  ASSERT_EQ(view_.DialogRequests.size(), 3u);
  EXPECT_EQ(view_.DialogRequests[1].FilterIndex, 1);
  EXPECT_EQ(view_.DialogRequests[2].FilterIndex, 3) << "the filter the user chose last time";
  // The folder reported along with a chosen file is not kept; the folder of the file itself is.
  EXPECT_EQ(view_.DialogRequests[2].Folder, dir_.Path()) << "the folder of the file chosen";
  Click(Control::cmdBrowse);
  // After the cancel, the next request uses the filter and folder that the cancelled dialog
  // reported.
  EXPECT_EQ(view_.DialogRequests[3].FilterIndex, 0);
  EXPECT_EQ(view_.DialogRequests[3].Folder, dir_.Path() / "other") << "the folder the user went to";
  EXPECT_TRUE(view_.Messages.empty());
}

TEST_F(CommandsTest, ALoadPutsTheFocusBackOrOnThePathBox) {
  const auto good = Write("two.sav", BuildSave({.Version = 50, .ExtraMaps = 1}).Bytes);
  const auto one = Write("one.sav", BuildSave({.Version = 39}).Bytes);
  model_->OnFilesDropped({good});
  view_.Focus = Control::lstImprove;
  // Loading the same file again with the focus on lstImprove leaves the focus there.
  model_->OnFilesDropped({good});
  EXPECT_EQ(view_.Focus, Control::lstImprove);
  model_->OnFilesDropped({dir_ / "missing.sav"});
  // A failed load disables the lists, and the focus moves to the path box.
  EXPECT_EQ(view_.Focus, Control::txtFile) << "the list is disabled now";

  // The strip is hidden after a file of one map: the focus does not fall to OK, where Enter
  // would write.
  model_->OnFilesDropped({good});
  view_.Focus = Control::tabMaps;
  model_->OnFilesDropped({one});
  EXPECT_EQ(view_.Focus, Control::txtFile);

  view_.Focus = std::nullopt;  // the focus is outside the window
  model_->OnFilesDropped({good});
  // A load does not pull the focus into the window from outside it.
  EXPECT_EQ(view_.Focus, std::nullopt);
}

// Coming back to the window, the focus is where the user left it, or, if that control cannot
// take it any more, on the first control of the focus order that can.
TEST_F(CommandsTest, BackInTheWindowTheFocusIsOnAControlThatCanTakeIt) {
  const auto good = Write("two.sav", BuildSave({.Version = 50, .ExtraMaps = 1}).Bytes);
  model_->OnFilesDropped({good});
  view_.Focus = Control::lstImprove;
  // Deactivate and Activate make the window lose and then regain activation.
  Deactivate();
  Activate();
  EXPECT_EQ(view_.Focus, Control::lstImprove);

  Deactivate();
  view_.Focus = std::nullopt;
  model_->OnFilesDropped({dir_ / "missing.sav"});  // the lists are disabled now
  Activate();
  // With the lists disabled and no control remembered, the focus lands on cmdCancel.
  EXPECT_EQ(view_.Focus, Control::cmdCancel);
}

}  // namespace
}  // namespace tilewright::testing
