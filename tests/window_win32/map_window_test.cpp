// What only this face does with the map window: where and when it is made, literal pixels of
// what it draws, its scroll bars and a drag, and its size and place kept between showings.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10;

constexpr COLORREF kDesertColour = RGB(227, 207, 141);
constexpr COLORREF kPlainsColour = RGB(191, 174, 76);
constexpr COLORREF kGrasslandColour = RGB(104, 171, 61);
constexpr COLORREF kOceanColour = RGB(33, 72, 158);
constexpr COLORREF kOffMapColour = RGB(0, 0, 0);

class MapWindowTest : public WindowTest {
 protected:
  // One map of 3 x 2 tiles: at 10 pixels a tile's height it is 70 x 20 pixels, the second row
  // shifted right by half a tile.
  std::filesystem::path WriteSmallMap() {
    const auto path = dir_ / "small.sav";
    WriteBytes(path, SaveWithTiles({.Version = 49, .MapWidth = 3},
                                   {{{kDesert, 0}, {kGrassland, 0}, {kPlains, kRoad}, {kGrassland, kRoad},
                                     {kOcean, 0}, {kDesert, 0}}})
                         .Bytes);
    return path;
  }
  // The colour on the screen at a point of the map part.
  COLORREF AtInView(int x, int y) const {
    ::UpdateWindow(MapView());
    const HDC dc = ::GetDC(MapView());
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(MapView(), dc);
    return colour;
  }
  RECT WindowRect(HWND window) const {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
  }
};

TEST_F(MapWindowTest, ItIsMadeWhenFirstAskedForOwnedByTheWindowAndLeavesItTheKeyboard) {
  EXPECT_EQ(MapWindow(), nullptr) << "the start does not make it";
  EXPECT_EQ(::FindWindowW(L"TilewrightMapWindow", nullptr), nullptr);
  PressKeys("Ctrl+M");
  ASSERT_NE(MapWindow(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(MapWindow()));
  EXPECT_EQ(::GetWindow(MapWindow(), GW_OWNER), Window()) << "it goes with the main window";
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(MapWindow(), GWL_STYLE));
  EXPECT_TRUE(style & WS_THICKFRAME) << "it can be resized";
  EXPECT_TRUE(style & WS_SYSMENU) << "it has a close box";
  EXPECT_EQ(::GetActiveWindow(), Window()) << "the user goes on in the main window";
  EXPECT_EQ(Focus(), Control::cmdCancel);

  // Beside the main window, not over it, where the screen has room.
  const RECT main = WindowRect(Window());
  const RECT map = WindowRect(MapWindow());
  RECT overlap{};
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  if (map.right - map.left <= std::max(work.right - main.right, main.left - work.left)) {
    EXPECT_FALSE(::IntersectRect(&overlap, &main, &map));
  }
  EXPECT_TRUE(map.left >= work.left && map.right <= work.right && map.top >= work.top && map.bottom <= work.bottom);
}

TEST_F(MapWindowTest, ItKeepsItsSizeAndPlaceBetweenShowings) {
  PressKeys("Ctrl+M");
  ASSERT_NE(MapWindow(), nullptr);
  ::SetWindowPos(MapWindow(), nullptr, 40, 30, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  HandleMessages();
  PressKeysInMapWindow("Escape");
  ASSERT_FALSE(::IsWindowVisible(MapWindow()));
  EXPECT_EQ(::GetActiveWindow(), Window()) << "the keyboard goes back to the main window";
  PressKeys("Ctrl+M");
  EXPECT_EQ(WindowRect(MapWindow()), Pixels(40, 30, 500, 300));
  CloseMapWindow();
  PressKeys("Ctrl+M");
  EXPECT_EQ(WindowRect(MapWindow()), Pixels(40, 30, 500, 300));
}

TEST_F(MapWindowTest, EveryPicturePixelIsAScreenPixelAndTheRestIsTheWorkspaceColour) {
  Load(WriteSmallMap());
  PressKeys("Ctrl+M");
  // The legend, whole in the window as it first comes: each colour's square, Desert's first.
  RECT legend{};
  ::GetClientRect(window_->MapWindow().Legend(), &legend);
  ASSERT_GT(legend.right, 0);
  const HDC dc = ::GetDC(window_->MapWindow().Legend());
  std::vector<COLORREF> column;
  for (int y = 0; y < legend.bottom; ++y) column.push_back(::GetPixel(dc, 12, y));
  ::ReleaseDC(window_->MapWindow().Legend(), dc);
  // Down the squares: the colours in the legend's order, each square edged in the frame colour.
  std::vector<COLORREF> squares;
  for (const COLORREF colour : column) {
    if (colour == ::GetSysColor(COLOR_BTNFACE) || colour == ::GetSysColor(COLOR_WINDOWFRAME)) continue;
    if (squares.empty() || squares.back() != colour) squares.push_back(colour);
  }
  const std::vector<COLORREF> legendColours = {
      kDesertColour, kPlainsColour, RGB(104, 171, 61), RGB(29, 99, 40), RGB(158, 118, 72),
      RGB(118, 106, 98), RGB(166, 178, 160), RGB(246, 248, 252), RGB(84, 117, 98), RGB(36, 145, 105),
      kOceanColour, RGB(64, 64, 64), RGB(224, 32, 32), RGB(255, 0, 255), kOffMapColour, RGB(255, 255, 0)};
  EXPECT_EQ(squares, legendColours);

  SizeMapView(72, 21);
  ASSERT_EQ(MapPictureSize(), (PixelSize{70, 20}));
  // Each tile's middle, and the half tiles outside the map at the rows' ends.
  const std::pair<POINT, COLORREF> pixels[] = {
      {{5, 5}, kDesertColour},     {{25, 5}, kGrasslandColour}, {{45, 5}, kPlainsColour},
      {{65, 5}, kOffMapColour},    {{5, 15}, kOffMapColour},    {{15, 15}, kGrasslandColour},
      {{35, 15}, kOceanColour},    {{55, 15}, kDesertColour},
      // The tiles' edges, to the pixel.
      {{19, 0}, kDesertColour},    {{20, 0}, kGrasslandColour}, {{59, 9}, kPlainsColour},
      {{60, 9}, kOffMapColour},    {{9, 10}, kOffMapColour},    {{10, 10}, kGrasslandColour},
      {{69, 19}, kDesertColour},
  };
  for (const auto& [at, colour] : pixels) EXPECT_EQ(AtInView(at.x, at.y), colour) << at.x << ", " << at.y;
  // Beside and below the picture, the system's colour for a workspace.
  EXPECT_EQ(AtInView(70, 10), ::GetSysColor(COLOR_APPWORKSPACE));
  EXPECT_EQ(AtInView(71, 20), ::GetSysColor(COLOR_APPWORKSPACE));
  EXPECT_EQ(AtInView(10, 20), ::GetSysColor(COLOR_APPWORKSPACE));
}

TEST_F(MapWindowTest, AZoomedMapScrollsByItsBarsAndByADragWithTheRightOrMiddleButton) {
  Load(WriteSmallMap());
  PressKeys("Ctrl+M");
  SizeMapView(80, 40);
  ASSERT_EQ(MapPictureSize(), (PixelSize{77, 22})) << "fitted: 11 pixels a tile's height";
  PressKeysInMapWindow("Plus");
  PressKeysInMapWindow("Plus");
  ASSERT_EQ(MapPictureSize(), (PixelSize{91, 26}));
  // Too wide now: the bars show, and take their room from the map part.
  RECT view{};
  ::GetClientRect(MapView(), &view);
  EXPECT_LT(view.right, 80);
  EXPECT_LT(view.bottom, 40);

  // The bars moved to their starts, as a user drags their thumbs there.
  ::SendMessageW(MapView(), WM_HSCROLL, SB_LEFT, 0);
  ::SendMessageW(MapView(), WM_VSCROLL, SB_TOP, 0);
  HandleMessages();
  ASSERT_EQ(MapScrolled(), (PixelPoint{0, 0}));
  EXPECT_EQ(AtInView(20, 5), kDesertColour) << "tile 0 spans 26 pixels";

  // A drag to the left with the right button: the map follows the pointer.
  const auto drag = [this](UINT down, UINT up, WPARAM held, int dx) {
    ::PostMessageW(MapView(), down, held, MAKELPARAM(40, 10));
    ::PostMessageW(MapView(), WM_MOUSEMOVE, held, MAKELPARAM(40 + dx, 10));
    ::PostMessageW(MapView(), up, 0, MAKELPARAM(40 + dx, 10));
    HandleMessages();
  };
  drag(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, -10);
  EXPECT_EQ(MapScrolled(), (PixelPoint{10, 0}));
  EXPECT_EQ(AtInView(20, 5), kGrasslandColour) << "pixel 30 of the picture";
  drag(WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 4);
  EXPECT_EQ(MapScrolled(), (PixelPoint{6, 0}));
  // Past the end, it stops where the picture ends.
  drag(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, -200);
  ::GetClientRect(MapView(), &view);
  EXPECT_EQ(MapScrolled().X, 91 - view.right);
  EXPECT_EQ(AtInView(view.right - 1, 5), kOffMapColour) << "the picture's last column";
  // The left button draws an area instead: the map stays where it is.
  drag(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 30);
  EXPECT_EQ(MapScrolled().X, 91 - view.right);

  // The bar's arrows, as a click on them sends them.
  ::SendMessageW(MapView(), WM_HSCROLL, SB_LINELEFT, 0);
  HandleMessages();
  EXPECT_EQ(MapScrolled().X, 91 - view.right - 16);
  // The pointer over it tells the tile under it, wherever the map is scrolled to.
  PointAtMap({15, 15});
  EXPECT_EQ(MapStatus(), "x 1, y 1: Grassland; Road; landmass 107, owner 3");
}

// The system tells a window that moves to a monitor of another density: the map window takes
// the size offered and draws its legend in the font for that density.
TEST_F(MapWindowTest, ItFollowsTheDensityOfItsMonitor) {
  Load(WriteSmallMap());
  PressKeys("Ctrl+M");
  const HWND legend = window_->MapWindow().Legend();
  RECT before{};
  ::GetClientRect(legend, &before);
  const RECT suggested = Pixels(10, 20, 900, 600);
  ::SendMessageW(MapWindow(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  HandleMessages();
  EXPECT_EQ(WindowRect(MapWindow()), suggested);
  RECT after{};
  ::GetClientRect(legend, &after);
  EXPECT_GE(after.right * 10, before.right * 13) << "its texts are larger";
  EXPECT_EQ(AtInView(5, 5), kDesertColour) << "the map is drawn anew for the new size";
}

}  // namespace
}  // namespace tilewright::testing
