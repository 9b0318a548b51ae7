// Keys: the focus order, Esc as Cancel, and Enter pressing only a focused button.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, TabFollowsTheDesignOrderBothWaysPassingOverWhatCannotTakeTheFocus) {
  EXPECT_EQ(Focus(), Control::cmdCancel) << "the window opens with the focus on Cancel";
  // No file: the lists, the combo, OK, Apply and the hidden strip are passed over.
  std::vector<Control> seen;
  for (int i = 0; i < 5; ++i) {
    PressKey(VK_TAB);
    seen.push_back(Focus().value_or(Control::lblFile));
  }
  EXPECT_EQ(seen, (std::vector<Control>{Control::cmdHelp, Control::txtFile, Control::cmdBrowse, Control::cmdCancel,
                                        Control::cmdHelp}));

  Load(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  ::SetFocus(Child(Control::cmdOK));
  seen = {Focus().value_or(Control::lblFile)};
  for (int i = 0; i < 10; ++i) {
    PressKey(VK_TAB);
    seen.push_back(Focus().value_or(Control::lblFile));
  }
  EXPECT_EQ(seen, (std::vector<Control>{Control::cmdOK, Control::cmdCancel, Control::lstApply, Control::lstImprove,
                                        Control::cboAddRemove, Control::cmdApply, Control::cmdHelp, Control::tabMaps,
                                        Control::txtFile, Control::cmdBrowse, Control::cmdOK}));
  PressKey(VK_TAB, true);
  EXPECT_EQ(Focus(), Control::cmdBrowse) << "Shift+Tab goes back";
  PressKey(VK_TAB, true);
  EXPECT_EQ(Focus(), Control::txtFile);
}

TEST_F(KeyboardTest, EscapeAnywhereEndsTheProgram) {
  for (const Control control : {Control::lstImprove, Control::cboAddRemove, Control::txtFile, Control::cmdHelp,
                                Control::tabMaps, Control::cmdOK}) {
    SCOPED_TRACE(ControlName(control));
    window_ = std::make_unique<win32::FrmMain>();
    window_->Show(SW_SHOWNORMAL);
    HandleMessages();
    Load(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
    ::SetFocus(Child(control));
    ASSERT_EQ(Focus(), control);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(Ended());
  }
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(KeyboardTest, EscapeClosesAnOpenDropDownBeforeItCancels) {
  Load(WriteSave("one.sav", {.Version = 39}));
  ::SetFocus(Child(Control::cboAddRemove));
  // F4 opens the list of choices, as Alt+Down does.
  PressKey(VK_F4);
  ASSERT_TRUE(::SendMessageW(Child(Control::cboAddRemove), CB_GETDROPPEDSTATE, 0, 0)) << "the list is open";
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(::SendMessageW(Child(Control::cboAddRemove), CB_GETDROPPEDSTATE, 0, 0)) << "Esc closes the list";
  EXPECT_NE(Window(), nullptr) << "and only the list";
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(Ended()) << "the next Esc cancels";
}

TEST_F(KeyboardTest, EnterPressesOnlyTheFocusedButton) {
  const auto path = WriteSave("one.sav", {.Version = 44, .TileCount = 200});
  const std::vector<std::uint8_t> before = ReadBytes(path);
  Load(path);
  // A request that changes tiles: any Apply or OK would write.
  ClickRow(Control::lstApply, 4);
  ClickRow(Control::lstImprove, 0);
  ClickRow(Control::lstImprove, 10, MK_SHIFT);
  for (const Control control : {Control::lstApply, Control::lstImprove, Control::cboAddRemove, Control::txtFile}) {
    ::SetFocus(Child(control));
    PressKey(VK_RETURN);
  }
  EXPECT_NE(Window(), nullptr);
  EXPECT_TRUE(dialogs_.empty()) << "no button was pressed";
  EXPECT_EQ(ReadBytes(path), before) << "Enter wrote the file";

  // A button focused by the program, by a click or by Tab: Enter presses it.
  ::SetFocus(Child(Control::cmdHelp));
  PressKey(VK_RETURN);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].Icon, ::LoadIconW(nullptr, IDI_INFORMATION));
  EXPECT_EQ(ReadBytes(path), before);

  Click(Control::cmdHelp);
  ASSERT_EQ(dialogs_.size(), 2u);
  PressKey(VK_RETURN);
  EXPECT_EQ(dialogs_.size(), 3u) << "the button the user clicked keeps the focus";

  ::SetFocus(Child(Control::cboAddRemove));
  PressKey(VK_TAB);
  ASSERT_EQ(Focus(), Control::cmdApply);
  PressKey(VK_RETURN);
  EXPECT_NE(ReadBytes(path), before) << "Enter on Apply applies";
  EXPECT_EQ(Selected(Control::lstApply), "");
}

// A load passes through the no-file state, which disables the controls. Afterwards the focus is
// back where the user had it, or, if that control is gone, on the path box, where Enter presses
// nothing.
TEST_F(KeyboardTest, LoadsLeaveTheFocusWhereItWasOrOnThePathBox) {
  const auto two = WriteSave("two.sav", {.Version = 50, .ExtraMaps = 1});
  const auto notes = dir_ / "notes.txt";
  WriteBytes(notes, {'h', 'i'});
  for (const auto& file : {two, notes, two}) {
    fileAnswers_.push_back({file});
    ::SetFocus(Child(Control::cmdBrowse));
    PressKey(VK_SPACE);
    EXPECT_EQ(Focus(), Control::cmdBrowse);
  }
  ASSERT_EQ(dialogs_.size(), 4u) << "three open-file dialogs and one message";

  ClickRow(Control::lstImprove, 3);
  Load(two);
  EXPECT_EQ(Focus(), Control::lstImprove);
  Load(dir_ / "missing.sav");
  EXPECT_EQ(Focus(), Control::txtFile) << "the list is disabled now";
}

}  // namespace
}  // namespace tilewright::testing
