// What only the Win32 face shows of the commands: the system's open-file dialog with the
// model's filters, which itself refuses a missing file, and the look of the message boxes.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using CommandsTest = WindowTest;

const std::vector<std::wstring> kFilters = {L"All files", L"All supported files",
                                            L"Civilization II savegame (*.hot,*.net,*.sav)",
                                            L"Civilization II scenario (*.alt,*.scn)"};

TEST_F(CommandsTest, BrowseShowsTheDialogEmptyWithItsFiltersAndItRefusesAMissingFile) {
  const auto two = WriteSave("two.sav", {.Version = 49, .TileCount = 30, .ExtraMaps = 1});
  Browse(two);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_TRUE(dialogs_[0].FileDialog);
  EXPECT_EQ(dialogs_[0].Filters, kFilters);
  EXPECT_EQ(dialogs_[0].Filter, L"All supported files");
  EXPECT_EQ(dialogs_[0].FileName, L"");
  EXPECT_EQ(WideText(Control::txtFile), two.wstring());

  // Cancelled: the file shown stays shown and held.
  AnswerDialogWith(std::nullopt);
  Win32Face::Click(Control::cmdBrowse);
  ASSERT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(dialogs_[1].FileName, L"") << "every showing starts without a name";
  EXPECT_EQ(WideText(Control::txtFile), two.wstring());
  EXPECT_TRUE(FileHeld());
  EXPECT_EQ(busyWhileOpening_.size(), 1u);

  // The chosen file must exist: the dialog itself refuses a missing one and stays open.
  AnswerDialogWith(dir_ / "missing.sav");
  AnswerDialogWith(std::nullopt);
  Win32Face::Click(Control::cmdBrowse);
  ASSERT_EQ(dialogs_.size(), 5u) << "the dialog, its own message, the dialog again";
  EXPECT_FALSE(dialogs_[3].FileDialog);
  EXPECT_TRUE(dialogs_[4].FileDialog);
  EXPECT_EQ(busyWhileOpening_.size(), 1u) << "nothing was loaded";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.sav"));
}

TEST_F(CommandsTest, MessagesAreTheSystemsBoxesCaptionedTilewrightWithOneOkButton) {
  Load(dir_ / "missing.sav");
  Win32Face::Click(Control::cmdHelp);
  ASSERT_EQ(dialogs_.size(), 2u);
  for (const ShownDialog& box : dialogs_) {
    EXPECT_EQ(box.Caption, L"Tilewright");
    EXPECT_EQ(box.Buttons, std::vector<std::wstring>{L"OK"});
  }
  EXPECT_EQ(dialogs_[0].Text, L"missing.sav was not found.") << "the name follows the last backslash";
  EXPECT_EQ(dialogs_[0].Icon, ::LoadIconW(nullptr, IDI_WARNING));
  EXPECT_EQ(dialogs_[1].Icon, ::LoadIconW(nullptr, IDI_INFORMATION));
}

}  // namespace
}  // namespace tilewright::testing
