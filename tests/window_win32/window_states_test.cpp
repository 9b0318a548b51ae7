// The colours of the fields as the user sees them in each state of the window: their
// backgrounds, and the grey of a disabled field's text.
#include <map>

#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using WindowStatesTest = WindowTest;

// The colour of the text drawn in a control's text area (a drop-down list's selection field):
// the pixel that differs most from the commonest colour there, which is the background.
COLORREF TextColour(HWND control) {
  ::UpdateWindow(control);
  RECT area{};
  ::GetClientRect(control, &area);
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof(combo);
  if (::GetComboBoxInfo(control, &combo)) area = combo.rcItem;
  const HDC dc = ::GetDC(control);
  std::map<COLORREF, int> counts;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) ++counts[::GetPixel(dc, x, y)];
  }
  ::ReleaseDC(control, dc);
  COLORREF background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      most = count;
      background = colour;
    }
  }
  const auto distance = [background](COLORREF pixel) {
    return std::abs(GetRValue(pixel) - GetRValue(background)) + std::abs(GetGValue(pixel) - GetGValue(background)) +
           std::abs(GetBValue(pixel) - GetBValue(background));
  };
  COLORREF text = background;
  for (const auto& [colour, count] : counts) {
    if (distance(colour) > distance(text)) text = colour;
  }
  return text;
}

TEST_F(WindowStatesTest, FieldsArePaintedInTheColourOfTheirState) {
  ASSERT_NE(::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOW));
  // The path box cannot be typed into.
  EXPECT_TRUE(::GetWindowLongPtrW(Child(Control::txtFile), GWL_STYLE) & ES_READONLY);
  for (const Control field : {Control::txtFile, Control::lstApply, Control::lstImprove}) {
    EXPECT_EQ(Background(field), ::GetSysColor(COLOR_BTNFACE)) << ControlName(field);
  }

  Browse(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  for (const Control field : {Control::lstApply, Control::lstImprove}) {
    EXPECT_EQ(Background(field), ::GetSysColor(COLOR_WINDOW)) << ControlName(field);
  }
  EXPECT_EQ(Background(Control::txtFile), ::GetSysColor(COLOR_BTNFACE)) << "the path box keeps the button face";

  Load(dir_ / "missing.sav");
  EXPECT_EQ(Background(Control::lstApply), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(WindowStatesTest, ADisabledFieldsTextIsTheSystemsGrey) {
  ASSERT_NE(::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_WINDOWTEXT));
  // No file: the drop-down list shows "Add", disabled.
  EXPECT_EQ(TextColour(Child(Control::cboAddRemove)), ::GetSysColor(COLOR_GRAYTEXT));
  Browse(WriteSave("one.sav", {.Version = 39}));
  EXPECT_EQ(TextColour(Child(Control::cboAddRemove)), ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(TextColour(Child(Control::txtFile)), ::GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace
}  // namespace tilewright::testing
