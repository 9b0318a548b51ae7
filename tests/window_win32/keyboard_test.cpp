// Keys and the focus where this face could go astray: Esc in an open drop-down list, and where
// the focus goes when the window becomes the active one again.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, EscapeClosesAnOpenDropDownBeforeItCancels) {
  Load(WriteSave("one.sav", {.Version = 39}));
  FocusOn(Control::cboAddRemove);
  // F4 opens the list of choices, as Alt+Down does.
  PressKey(VK_F4);
  ASSERT_TRUE(::SendMessageW(Child(Control::cboAddRemove), CB_GETDROPPEDSTATE, 0, 0)) << "the list is open";
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(::SendMessageW(Child(Control::cboAddRemove), CB_GETDROPPEDSTATE, 0, 0)) << "Esc closes the list";
  EXPECT_NE(Window(), nullptr) << "and only the list";
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(Ended()) << "the next Esc cancels";
}

// Another window takes the keyboard; meanwhile a file dropped on the window is refused, which
// disables the lists. Back in the window, the focus is on a control that can take it.
TEST_F(KeyboardTest, BackInTheWindowTheFocusIsOnAControlThatCanTakeIt) {
  Load(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  ClickRow(ListControl::lstImprove, 3);
  ASSERT_EQ(Focus(), Control::lstImprove);

  const HWND other = ::CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                       100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SetActiveWindow(other);
  HandleMessages();
  ASSERT_EQ(::GetActiveWindow(), other);
  Load(dir_ / "missing.sav");
  ASSERT_FALSE(Enabled(Control::lstImprove));
  ::SetActiveWindow(Window());
  HandleMessages();
  ASSERT_EQ(::GetActiveWindow(), Window());
  ASSERT_TRUE(Focus().has_value()) << "the window gives the focus to one of its controls";
  EXPECT_TRUE(Enabled(*Focus())) << ControlName(*Focus());
  EXPECT_EQ(Focus(), Control::cmdCancel) << "the first of the focus order that can take it";
  ::DestroyWindow(other);
  HandleMessages();
}

}  // namespace
}  // namespace tilewright::testing
