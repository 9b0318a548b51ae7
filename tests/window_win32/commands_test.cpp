// The buttons' commands, from clicks in the window to what the user reads and what lands on
// disk: Browse... with the real open-file dialog, the load's messages, Apply, OK, Cancel, Help.
#include "window_win32/window_fixture.h"
// After windows.h, from the fixture: the shell's description of dropped files.
#include <shlobj.h>

#include <cstring>

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class CommandsTest : public WindowTest {
 protected:
  // A file of two maps of 400 tiles, with its layout at hand to work out the expected bytes.
  std::filesystem::path WriteCampaign() {
    built_ = BuildSave({.Version = 49, .Count = 4, .TileCount = 400, .ExtraMaps = 1, .Seed = 21});
    const auto path = dir_ / "campaign.sav";
    WriteBytes(path, built_.Bytes);
    return path;
  }
  std::uint8_t& Improvements(Bytes& bytes, int map, int tile) const { return bytes[built_.ImprovementsOffset(map, tile)]; }
  int Terrain(int map, int tile) const { return built_.Bytes[built_.TileOffset(map, tile)] & 0x0F; }

  BuiltSave built_;
};

const std::vector<std::wstring> kFilters = {L"All files", L"All supported files",
                                            L"Civilization II savegame (*.hot,*.net,*.sav)",
                                            L"Civilization II scenario (*.alt,*.scn)"};

TEST_F(CommandsTest, BrowseShowsTheDialogEmptyWithItsFiltersAndLoadsUnderTheBusyCursor) {
  const auto two = WriteSave("two.sav", {.Version = 49, .TileCount = 30, .ExtraMaps = 1});
  Browse(two);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_TRUE(dialogs_[0].FileDialog);
  EXPECT_EQ(dialogs_[0].Filters, kFilters);
  EXPECT_EQ(dialogs_[0].Filter, L"All supported files");
  EXPECT_EQ(dialogs_[0].FileName, L"");
  EXPECT_EQ(busyWhileOpening_, std::vector<bool>{true});
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(Text(Control::txtFile), two.wstring());
  EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"Map 1", L"Map 2"}));

  // Cancelled: the file shown stays shown and held.
  fileAnswers_.push_back({std::nullopt});
  Click(Control::cmdBrowse);
  ASSERT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(dialogs_[1].FileName, L"") << "every showing starts without a name";
  EXPECT_EQ(Text(Control::txtFile), two.wstring());
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(busyWhileOpening_.size(), 1u);

  // The chosen file must exist: the dialog itself refuses a missing one and stays open.
  fileAnswers_.push_back({dir_ / "missing.sav"});
  fileAnswers_.push_back({std::nullopt});
  Click(Control::cmdBrowse);
  ASSERT_EQ(dialogs_.size(), 5u) << "the dialog, its own message, the dialog again";
  EXPECT_FALSE(dialogs_[3].FileDialog);
  EXPECT_TRUE(dialogs_[4].FileDialog);
  EXPECT_EQ(busyWhileOpening_.size(), 1u) << "nothing was loaded";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.sav"));
}

TEST_F(CommandsTest, ARefusedLoadLeavesNoFileAndOneWarningShownAfterTheCursorIsBack) {
  Bytes unknownVersion = BuildSave({.Version = 39}).Bytes;
  unknownVersion[10] = 45;
  struct Case {
    const char* File;
    std::optional<Bytes> Content;  // nothing: the file does not exist
    const wchar_t* Expected;       // after the name
  };
  const Case cases[] = {
      {"notes.txt", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
       L" is not a valid Civilization II savegame or scenario."},
      {"odd.sav", unknownVersion, L" has an unknown Civilization II version number."},
      {"missing.sav", std::nullopt, L" was not found."},
      {"five.scn", BuildSave({.Version = 50, .TileCount = 2, .ExtraMaps = 4}).Bytes,
       L" holds 5 maps; Tilewright edits files of at most four maps."},
  };
  const auto good = WriteSave("good.sav", {.Version = 49, .ExtraMaps = 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    Load(good);
    ASSERT_TRUE(FileHeld());
    dialogs_.clear();
    if (c.Content) WriteBytes(dir_ / c.File, *c.Content);

    Load(dir_ / c.File);
    ASSERT_EQ(dialogs_.size(), 1u);
    const ShownDialog& box = dialogs_[0];
    EXPECT_EQ(box.Caption, L"Tilewright");
    // The name in messages is what follows the last backslash of the path.
    EXPECT_EQ(box.Text, std::filesystem::path(c.File).wstring() + c.Expected);
    EXPECT_EQ(box.Icon, ::LoadIconW(nullptr, IDI_WARNING));
    EXPECT_EQ(box.Buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(box.BusyCursor) << "the cursor is back before the message";
    EXPECT_FALSE(FileHeld()) << "the earlier file is released too";
    EXPECT_EQ(Text(Control::txtFile), L"");
    EXPECT_FALSE(Enabled(Control::cmdOK));
    EXPECT_FALSE(Enabled(Control::cmdApply));
    EXPECT_TRUE(Tabs().empty());
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.sav")) << "a load creates no file";
}

TEST_F(CommandsTest, ClicksBecomeChangedImprovementsOnDiskAndOkWritesAndEnds) {
  const auto path = WriteCampaign();
  Browse(path);
  // Map 1: Remove Road and Railroad (rows 4, 5) from Hills and from tiles with a Fortress.
  ClickRow(Control::lstApply, 4);
  ClickRow(Control::lstApply, 5, MK_SHIFT);
  ClickRow(Control::lstImprove, 4);
  ClickRow(Control::lstImprove, 17, MK_CONTROL);
  // Map 2: Transporter (row 10) on Ocean, and a choice of Add that Apply will not use.
  ClickTab(2);
  ChooseInCombo(0);
  ClickRow(Control::lstApply, 10);
  ClickRow(Control::lstImprove, 10);
  // Remove is what every map gets: the choice the combo shows when Apply is pressed.
  ChooseInCombo(1);

  Bytes expected = built_.Bytes;
  for (int g = 0; g < 400; ++g) {
    std::uint8_t& first = Improvements(expected, 0, g);
    if (Terrain(0, g) == 4 || (first & 0x40)) first = static_cast<std::uint8_t>(first & ~0x30);
    std::uint8_t& second = Improvements(expected, 1, g);
    if (Terrain(1, g) == 10) second = static_cast<std::uint8_t>(second & ~0x82);
  }
  ASSERT_NE(expected, built_.Bytes);

  Click(Control::cmdApply);
  EXPECT_TRUE(dialogs_.size() == 1u) << "only the open-file dialog was shown";
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_NE(Window(), nullptr);
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(Selected(Control::lstApply), "");
  EXPECT_EQ(Selected(Control::lstImprove), "");
  EXPECT_EQ(Text(Control::cboAddRemove), L"Remove") << "Apply leaves the combo's choice";

  // A second request through OK: Add Pollution to every Desert tile of map 1.
  ClickTab(1);
  ChooseInCombo(0);
  ClickRow(Control::lstApply, 7);
  ClickRow(Control::lstImprove, 0);
  for (int g = 0; g < 400; ++g) {
    if (Terrain(0, g) == 0) Improvements(expected, 0, g) |= 0x80;
  }
  Click(Control::cmdOK);
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_TRUE(Ended()) << "OK ends the program";
  EXPECT_FALSE(FileHeld());
}

TEST_F(CommandsTest, CancelAndTheCloseBoxEndWithoutWritingMore) {
  const auto path = WriteCampaign();
  Load(path);
  ClickRow(Control::lstApply, 3);
  ClickRow(Control::lstImprove, 2);
  Bytes expected = built_.Bytes;
  for (int g = 0; g < 400; ++g) {
    if (Terrain(0, g) == 2) Improvements(expected, 0, g) |= 0x08;
  }
  Click(Control::cmdApply);
  ClickRow(Control::lstApply, 6);
  ClickRow(Control::lstImprove, 3);
  Click(Control::cmdCancel);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(ReadBytes(path), expected) << "what Apply wrote stays; nothing more is written";
  EXPECT_FALSE(FileHeld()) << "the end of the program closes the file";

  window_ = std::make_unique<win32::FrmMain>();
  window_->Show(SW_SHOWNORMAL);
  HandleMessages();
  Load(path);
  ClickRow(Control::lstApply, 6);
  ClickRow(Control::lstImprove, 3);
  // The close box: the system menu's Close, as a click on the box sends it.
  ::SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  HandleMessages();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(CommandsTest, AFailedWriteIsReportedAndTheFileStaysShown) {
  const auto path = WriteCampaign();
  Load(path);
  ClickRow(Control::lstApply, 1);
  ClickRow(Control::lstImprove, 1);
  faults_->WritableBytes = 100;
  Click(Control::cmdOK);
  ASSERT_EQ(dialogs_.size(), 1u);
  const std::wstring start = L"An unexpected error (#61) occurred while saving campaign.sav.\n\nThe file could not be written";
  EXPECT_EQ(dialogs_[0].Text.substr(0, start.size()), start);
  EXPECT_EQ(dialogs_[0].Icon, ::LoadIconW(nullptr, IDI_WARNING));
  EXPECT_NE(Window(), nullptr) << "OK whose write-back failed does not end the program";
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(Text(Control::txtFile), path.wstring());
}

TEST_F(CommandsTest, HelpShowsTheGuideAndChangesNothing) {
  const auto path = WriteCampaign();
  Load(path);
  ClickRow(Control::lstApply, 1);
  ClickRow(Control::lstImprove, 1);
  Click(Control::cmdHelp);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].Caption, L"Tilewright");
  EXPECT_EQ(dialogs_[0].Icon, ::LoadIconW(nullptr, IDI_INFORMATION));
  EXPECT_EQ(dialogs_[0].Text.substr(0, 50), L"Tilewright adds improvements to, or removes them f");
  EXPECT_EQ(dialogs_[0].Buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(ReadBytes(path), built_.Bytes);
  EXPECT_EQ(Selected(Control::lstApply), "1");
  EXPECT_EQ(window_->MapRequests().Record(1).ImproveList, "1");
}

// A file dropped from a file manager: the shell hands the window the dropped files.
class DropTest : public WindowTest {
 protected:
  void Drop(const std::vector<std::filesystem::path>& files) {
    std::wstring names;
    for (const auto& file : files) names += file.wstring() + L'\0';
    names += L'\0';
    const SIZE_T size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    // The window releases the drop.
    ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    HandleMessages();
  }
};

TEST_F(DropTest, OneDroppedFileLoadsAsBrowseWouldAndSeveralLoadNone) {
  EXPECT_TRUE(::GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "the window takes dropped files";
  const auto two = WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1});
  const auto one = WriteSave("one.sav", {.Version = 39});
  Drop({two});
  EXPECT_EQ(busyWhileOpening_, std::vector<bool>{true});
  EXPECT_EQ(Text(Control::txtFile), two.wstring());
  EXPECT_EQ(Tabs().size(), 2u);

  Drop({one, two});
  EXPECT_EQ(busyWhileOpening_.size(), 1u) << "nothing more was opened";
  EXPECT_EQ(Text(Control::txtFile), two.wstring());

  WriteBytes(dir_ / "notes.txt", {'h', 'i'});
  Drop({dir_ / "notes.txt"});
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].Text, L"notes.txt is not a valid Civilization II savegame or scenario.");
  EXPECT_EQ(Text(Control::txtFile), L"");
}

// What Apply would change, told in the tooltip of the Apply button. Tiles laid out by hand.
TEST_F(WindowTest, TheApplyButtonsTooltipCountsTheTilesApplyWouldChange) {
  EXPECT_EQ(Tooltip(Control::cmdApply), L"Apply changes no tile");
  BuiltSave built = BuildSave({.Version = 49, .TileCount = 4, .ExtraMaps = 1});
  // Terrain and improvements of each tile: map 1 two Grassland without Road, map 2 one.
  const std::uint8_t tiles[2][4][2] = {{{2, 0}, {2, 0x04}, {1, 0x10}, {10, 0}}, {{2, 0x10}, {2, 0}, {0, 0}, {3, 0}}};
  for (int map = 0; map < 2; ++map) {
    for (int g = 0; g < 4; ++g) {
      built.Bytes[built.TileOffset(map, g)] = tiles[map][g][0];
      built.Bytes[built.ImprovementsOffset(map, g)] = tiles[map][g][1];
    }
  }
  WriteBytes(dir_ / "preview.sav", built.Bytes);
  Load(dir_ / "preview.sav");
  ClickRow(Control::lstApply, 4);    // Road
  ClickRow(Control::lstImprove, 2);  // on Grassland
  EXPECT_EQ(Tooltip(Control::cmdApply), L"Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");
  ClickTab(2);
  ClickRow(Control::lstApply, 4);
  ClickRow(Control::lstImprove, 2);
  EXPECT_EQ(Tooltip(Control::cmdApply), L"Apply changes 3 tiles\nMap 1: 2 tiles\nMap 2: 1 tile");
  Click(Control::cmdApply);
  EXPECT_EQ(Tooltip(Control::cmdApply), L"Apply changes no tile");
}

}  // namespace
}  // namespace tilewright::testing
