// Where the controls stand, in pixels: the design at 96 DPI with the system's message font, and
// the same design half as large again when the window moves to a monitor of 144 DPI.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using LayoutTest = WindowTest;

struct Placement {
  Control Which;
  RECT Rect;  // in the client area; the frame's controls from the client's corner too
};

// The design at 15 twips a pixel; the frame stands at 8, 80.
const Placement kAt96Dpi[] = {
    {Control::lblFile, Pixels(8, 8, 161, 17)},      {Control::txtFile, Pixels(8, 24, 233, 21)},
    {Control::cmdBrowse, Pixels(248, 22, 73, 25)},  {Control::tabMaps, Pixels(8, 56, 313, 25)},
    {Control::fraImprove, Pixels(8, 80, 313, 233)}, {Control::cboAddRemove, Pixels(24, 104, 73, 21)},
    {Control::lblApply, Pixels(96, 108, 17, 17)},   {Control::lblToFrom, Pixels(184, 108, 81, 17)},
    {Control::lstApply, Pixels(24, 136, 113, 160)}, {Control::lstImprove, Pixels(184, 136, 113, 160)},
    {Control::cmdOK, Pixels(8, 328, 73, 25)},       {Control::cmdCancel, Pixels(88, 328, 73, 25)},
    {Control::cmdApply, Pixels(168, 328, 73, 25)},  {Control::cmdHelp, Pixels(248, 328, 73, 25)},
};

// At 144 DPI a twip is a tenth of a pixel; halves round away from zero.
const Placement kAt144Dpi[] = {
    {Control::lblFile, Pixels(12, 12, 242, 26)},     {Control::txtFile, Pixels(12, 36, 350, 32)},
    {Control::cmdBrowse, Pixels(372, 33, 110, 38)},  {Control::tabMaps, Pixels(12, 84, 470, 38)},
    {Control::fraImprove, Pixels(12, 120, 470, 350)}, {Control::cboAddRemove, Pixels(36, 156, 110, 32)},
    {Control::lblApply, Pixels(144, 162, 26, 26)},   {Control::lblToFrom, Pixels(276, 162, 122, 26)},
    {Control::lstApply, Pixels(36, 204, 170, 240)},  {Control::lstImprove, Pixels(276, 204, 170, 240)},
    {Control::cmdOK, Pixels(12, 492, 110, 38)},      {Control::cmdCancel, Pixels(132, 492, 110, 38)},
    {Control::cmdApply, Pixels(252, 492, 110, 38)},  {Control::cmdHelp, Pixels(372, 492, 110, 38)},
};

SIZE ClientSize(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

std::vector<int> TabWidths(HWND strip) {
  std::vector<int> widths;
  const auto count = ::SendMessageW(strip, TCM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    RECT item{};
    ::SendMessageW(strip, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    widths.push_back(static_cast<int>(item.right - item.left));
  }
  return widths;
}

// Moves the window to a monitor of `dpi`, as the system tells it.
void MoveToDpi(HWND window, UINT dpi) {
  RECT suggested{};
  ::GetWindowRect(window, &suggested);
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

TEST_F(LayoutTest, At96DpiEveryControlStandsAtItsDesignPixels) {
  const SIZE client = ClientSize(Window());
  EXPECT_EQ(client.cx, 329);
  EXPECT_EQ(client.cy, 361);
  for (const Placement& placed : kAt96Dpi) {
    if (placed.Which == Control::tabMaps) continue;  // hidden: it is placed when shown
    EXPECT_EQ(Placed(placed.Which), placed.Rect) << ControlName(placed.Which);
  }

  // A fixed border with a close box and a minimize box: no maximize box, no sizing.
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(Window(), GWL_STYLE));
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  // Centred on the screen's work area, to the pixel.
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT window{};
  ::GetWindowRect(Window(), &window);
  EXPECT_LE(std::abs((window.left - work.left) - (work.right - window.right)), 1);
  EXPECT_LE(std::abs((window.top - work.top) - (work.bottom - window.bottom)), 1);

  // The strip, 313 pixels wide, shared out less 50 twips a tab: 2298, 1515 and 1124 twips.
  const std::pair<std::int16_t, std::vector<int>> tabs[] = {
      {1, {153, 153}}, {2, {101, 101, 101}}, {3, {75, 75, 75, 75}}};
  for (const auto& [extraMaps, widths] : tabs) {
    Browse(WriteSave("maps" + std::to_string(extraMaps) + ".sav", {.Version = 50, .ExtraMaps = extraMaps}));
    EXPECT_EQ(Placed(Control::tabMaps), Pixels(8, 56, 313, 25));
    EXPECT_EQ(TabWidths(Child(Control::tabMaps)), widths);
  }
}

TEST_F(LayoutTest, At144DpiTheWholeDesignIsHalfAsLargeAgain) {
  Browse(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  RECT before{};
  ::GetWindowRect(Window(), &before);
  MoveToDpi(Window(), 144);
  const SIZE client = ClientSize(Window());
  EXPECT_EQ(client.cx, 494);  // 4935 twips: 493.5
  EXPECT_EQ(client.cy, 542);  // 5415 twips: 541.5
  for (const Placement& placed : kAt144Dpi) EXPECT_EQ(Placed(placed.Which), placed.Rect) << ControlName(placed.Which);
  EXPECT_EQ(TabWidths(Child(Control::tabMaps)), (std::vector<int>{230, 230})) << "2298 twips: 229.8";
  RECT after{};
  ::GetWindowRect(Window(), &after);
  EXPECT_EQ(after.left, before.left) << "it stays where the system put it";
  EXPECT_EQ(after.top, before.top);

  MoveToDpi(Window(), 96);
  for (const Placement& placed : kAt96Dpi) EXPECT_EQ(Placed(placed.Which), placed.Rect) << ControlName(placed.Which);
}

// Measured here with the font each control draws with: every text fits the control showing it.
TEST_F(LayoutTest, EveryTextFitsItsControlAtEitherDpi) {
  Browse(WriteSave("four.sav", {.Version = 50, .ExtraMaps = 3}));
  ChooseInCombo(1);  // "from all ...", the longer text of lblToFrom
  for (const UINT dpi : {96u, 144u}) {
    SCOPED_TRACE(dpi);
    MoveToDpi(Window(), dpi);
    const auto textSize = [](HWND control, const std::wstring& text) {
      const HDC dc = ::GetDC(control);
      const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
      SIZE size{};
      ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      ::SelectObject(dc, old);
      ::ReleaseDC(control, dc);
      return size;
    };
    for (const Control control : {Control::lblFile, Control::cmdBrowse, Control::fraImprove, Control::lblApply,
                                  Control::lblToFrom, Control::cmdOK, Control::cmdCancel, Control::cmdApply,
                                  Control::cmdHelp, Control::cboAddRemove}) {
      const RECT rect = Placed(control);
      const SIZE text = textSize(Child(control), WideText(control));
      EXPECT_LE(text.cx, rect.right - rect.left) << ControlName(control);
      EXPECT_LE(text.cy, rect.bottom - rect.top) << ControlName(control);
    }
    for (const ListControl list : {ListControl::lstApply, ListControl::lstImprove}) {
      RECT client{};
      ::GetClientRect(Child(ControlOf(list)), &client);
      const auto rowHeight = ::SendMessageW(Child(ControlOf(list)), LB_GETITEMHEIGHT, 0, 0);
      for (const std::wstring& row : WideRows(list)) {
        const SIZE text = textSize(Child(ControlOf(list)), row);
        EXPECT_LT(text.cx, client.right) << "beside the scroll bar";
        EXPECT_LE(text.cy, rowHeight);
      }
    }
    for (int map = 0; map < 4; ++map) {
      RECT item{};
      ::SendMessageW(Child(Control::tabMaps), TCM_GETITEMRECT, static_cast<WPARAM>(map), reinterpret_cast<LPARAM>(&item));
      const SIZE text = textSize(Child(Control::tabMaps), WideTabs()[static_cast<std::size_t>(map)]);
      EXPECT_LT(text.cx, item.right - item.left);
      EXPECT_LE(text.cy, item.bottom - item.top);
    }
  }
}

}  // namespace
}  // namespace tilewright::testing
