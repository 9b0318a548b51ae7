// What only this face does with the map window's limits: literal pixels of the area's outline,
// Esc, the bar's place, keys and state, the limits kept per map, and what Apply writes with them.
#include "window_win32/window_fixture.h"

namespace tilewright {
void PrintTo(const LimitsShown& limits, std::ostream* out);
}

namespace tilewright::testing {
namespace {

constexpr std::uint8_t kGrassland = 2, kRoad = 0x10;

constexpr COLORREF kGrasslandColour = RGB(104, 171, 61);
constexpr COLORREF kMarked = RGB(255, 0, 255);
constexpr COLORREF kOutline = RGB(255, 255, 0);

class MapLimitsTest : public WindowTest {
 protected:
  // Two maps 4 tiles wide and 2 high, all Grassland; at 10 pixels a tile's height each tile is
  // 20 x 10 pixels and the odd row starts 10 pixels in. On map 1 the landmasses are 1 1 3 3 /
  // 1 1 3 3 and the owners 0 0 5 5 / 0 0 5 5; map 2 is landmass 2, owned by civilization 4.
  std::filesystem::path WriteTwoMaps() {
    const auto path = dir_ / "limits.sav";
    std::vector<TileBytes> first;
    std::vector<TileBytes> second;
    for (int row = 0; row < 2; ++row) {
      for (const auto& [landmass, owner] : {std::pair{1, 0}, {1, 0}, {3, 5}, {3, 5}}) {
        first.push_back({kGrassland, 0, static_cast<std::uint8_t>(landmass), static_cast<std::uint8_t>(owner)});
        second.push_back({kGrassland, 0, 2, 4});
      }
    }
    original_ = SaveWithTiles({.Version = 49, .MapWidth = 4}, {first, second});
    WriteBytes(path, original_.Bytes);
    return path;
  }
  // Loaded, Road on Grassland asked for on these maps, map 1 shown, and the map window shown
  // with the whole map at 10 pixels a tile's height.
  void LoadAndAskForRoadOnGrassland(const std::vector<int>& maps = {2, 1}) {
    Load(WriteTwoMaps());
    for (const int map : maps) {
      ClickTab(map);
      ClickRow(ListControl::lstApply, 4);
      ClickRow(ListControl::lstImprove, kGrassland);
    }
    ClickTab(1);
    if (!MapWindowShown()) PressKeys("Ctrl+M");
    SizeMapView(90, 20);
    ASSERT_EQ(MapPictureSize(), (PixelSize{90, 20}));
  }
  // The centre of the tile at game coordinates (x, y).
  static PixelPoint Centre(int x, int y) { return {x * 10 + 10, y * 10 + 5}; }
  COLORREF At(PixelPoint inPicture) const {
    const picture::Rgb pixel = MapPixel(inPicture);
    return RGB(pixel.R, pixel.G, pixel.B);
  }
  RECT OnScreen(HWND window) const {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
  }
  const win32::MapLimitsBar& Bar() const { return window_->MapWindow().LimitsBar(); }

  BuiltSave original_;
};

TEST_F(MapLimitsTest, ADragIsOutlinedInYellowOnlyTheTilesInsideStayMarkedAndEscClearsItBeforeHidingTheWindow) {
  LoadAndAskForRoadOnGrassland();
  ASSERT_EQ(At(Centre(6, 0)), kMarked);
  // From right to left: the area is the same whichever corner the drag starts from.
  DragOnMap(Centre(4, 0), Centre(1, 1));
  EXPECT_EQ(MapLimits().Area, "x 1 to 4, y 0 to 1");
  EXPECT_EQ(ApplyPreview(), "Apply changes 12 tiles\nMap 1: 4 tiles\nMap 2: 8 tiles");
  // The outline runs along the area's edge tiles, over their marks.
  const std::pair<PixelPoint, COLORREF> pixels[] = {
      {{25, 0}, kOutline},          {{45, 0}, kOutline},          {{15, 19}, kOutline},
      {{35, 19}, kOutline},         {Centre(2, 0), kMarked},      {Centre(4, 0), kMarked},
      {Centre(1, 1), kMarked},      {Centre(3, 1), kMarked},      {Centre(0, 0), kGrasslandColour},
      {Centre(6, 0), kGrasslandColour}, {Centre(5, 1), kGrasslandColour}, {Centre(7, 1), kGrasslandColour},
  };
  for (const auto& [at, colour] : pixels) EXPECT_EQ(At(at), colour) << at.X << ", " << at.Y;

  PressKeysInMapWindow("Escape");
  EXPECT_TRUE(MapWindowShown()) << "the first Esc clears the area";
  EXPECT_TRUE(MenuChecked(MenuCommand::Map));
  EXPECT_EQ(MapLimits().Area, "The whole map");
  for (const PixelPoint at : {PixelPoint{25, 0}, PixelPoint{15, 19}, Centre(0, 0), Centre(7, 1)}) {
    EXPECT_EQ(At(at), kMarked) << at.X << ", " << at.Y;
  }
  PressKeysInMapWindow("Escape");
  EXPECT_FALSE(MapWindowShown()) << "the second hides the window";
  EXPECT_FALSE(MenuChecked(MenuCommand::Map));
}

TEST_F(MapLimitsTest, ADragOnAScrolledMapTakesTheTilesUnderThePointer) {
  LoadAndAskForRoadOnGrassland();
  PressKeysInMapWindow("Plus");
  PressKeysInMapWindow("Plus");
  ASSERT_EQ(MapPictureSize(), (PixelSize{108, 24})) << "12 pixels a tile's height";
  ::SendMessageW(MapView(), WM_HSCROLL, SB_RIGHT, 0);
  HandleMessages();
  ASSERT_GT(MapScrolled().X, 10);
  // In the picture: (6, 0) spans x 72 to 95 of the first row, (7, 1) x 84 to 107 of the second.
  DragOnMap({100, 20}, {75, 5});
  EXPECT_EQ(MapLimits().Area, "x 6 to 7, y 0 to 1");
}

TEST_F(MapLimitsTest, TheBarIsOneRowAboveTheMapWhichTabGoesThroughAndEscClosesAnOpenListOnly) {
  Load(WriteTwoMaps());
  ClickRow(ListControl::lstApply, 4);
  ClickRow(ListControl::lstImprove, kGrassland);
  PressKeys("Ctrl+M");
  // Left to right along the top, above the map part, each control whole in the window as it
  // first opens.
  const HWND parts[] = {Bar().OwnerList(), Bar().RiverList(), Bar().LandmassText(), Bar().AnyLandmassButton(),
                        Bar().AreaText()};
  const RECT view = OnScreen(MapView());
  RECT frame{};
  ::GetClientRect(MapWindow(), &frame);
  ::MapWindowPoints(MapWindow(), HWND_DESKTOP, reinterpret_cast<POINT*>(&frame), 2);
  LONG left = frame.left;
  for (const HWND part : parts) {
    RECT rect{};
    ::GetClientRect(part, &rect);
    ::MapWindowPoints(part, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_GT(rect.left, left);
    EXPECT_LE(rect.bottom, view.top) << "above the map";
    EXPECT_LT(rect.right, frame.right);
    left = rect.right;
  }
  EXPECT_EQ(WindowText(Bar().AnyLandmassButton()), L"Any landmass");

  // Tab goes from the map part through the bar and back, Shift+Tab the other way.
  ::SetActiveWindow(MapWindow());
  ::SetFocus(MapView());
  HandleMessages();
  for (const HWND next : {Bar().OwnerList(), Bar().RiverList(), Bar().AnyLandmassButton(), MapView()}) {
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), next);
  }
  PressKey(VK_TAB, true);
  EXPECT_EQ(::GetFocus(), Bar().AnyLandmassButton());

  // Esc on an open list closes it, keeping what it showed; the window stays.
  ::SetFocus(Bar().OwnerList());
  PressKey(VK_F4);
  ASSERT_NE(::SendMessageW(Bar().OwnerList(), CB_GETDROPPEDSTATE, 0, 0), FALSE);
  PressKey(VK_DOWN);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(::SendMessageW(Bar().OwnerList(), CB_GETDROPPEDSTATE, 0, 0), FALSE);
  EXPECT_TRUE(MapWindowShown());
  EXPECT_EQ(MapLimits().OwnerChoice, 0);
  EXPECT_EQ(ApplyPreview(), "Apply changes 8 tiles\nMap 1: 8 tiles\nMap 2: no tile");
  // Closed, Esc is the window's again.
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(MapWindowShown());
}

TEST_F(MapLimitsTest, TheBarIsDisabledWithoutAFileAndShowsTheLimitsOfTheMapOfTheTab) {
  PressKeys("Ctrl+M");
  EXPECT_EQ(MapLimits(), (LimitsShown{0, 0, "Any landmass", "The whole map", false}));
  for (const HWND part : {Bar().OwnerList(), Bar().RiverList(), Bar().AnyLandmassButton()}) {
    EXPECT_FALSE(::IsWindowEnabled(part));
  }

  LoadAndAskForRoadOnGrassland();
  EXPECT_EQ(MapLimits(), (LimitsShown{0, 0, "Any landmass", "The whole map", true}));
  DragOnMap(Centre(0, 0), Centre(3, 1));
  ShiftClickOnMap(Centre(2, 0));
  ChooseOwnerLimit(1);
  const LimitsShown onMap1{1, 0, "Landmass 1", "x 0 to 3, y 0 to 1", true};
  EXPECT_EQ(MapLimits(), onMap1);

  ClickTab(2);
  EXPECT_EQ(MapLimits(), (LimitsShown{0, 0, "Any landmass", "The whole map", true}));
  ChooseRiverLimit(2);
  const LimitsShown onMap2{0, 2, "Any landmass", "The whole map", true};
  EXPECT_EQ(MapLimits(), onMap2);
  ClickTab(1);
  EXPECT_EQ(MapLimits(), onMap1);
  ClickTab(2);
  EXPECT_EQ(MapLimits(), onMap2);
}

TEST_F(MapLimitsTest, ApplyWithLimitsWritesOnlyTheTilesInsideThemAndEmptiesTheBar) {
  LoadAndAskForRoadOnGrassland({1});
  DragOnMap(Centre(0, 0), Centre(5, 1));
  ChooseOwnerLimit(6);  // civilization 5
  ASSERT_EQ(ApplyPreview(), "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");
  Click(Control::cmdApply);

  // Tiles 2 and 6 of map 1, at (4, 0) and (5, 1): inside the area and owned by civilization 5;
  // (6, 0) and (7, 1) are owned by it too, but outside.
  std::vector<std::uint8_t> expected = original_.Bytes;
  for (const int tile : {2, 6}) expected[static_cast<std::size_t>(original_.ImprovementsOffset(0, tile))] = kRoad;
  EXPECT_EQ(ReadBytes(dir_ / "limits.sav"), expected);
  EXPECT_EQ(MapLimits(), (LimitsShown{0, 0, "Any landmass", "The whole map", true}));
}

}  // namespace
}  // namespace tilewright::testing

// Failed expectations show the bar readably.
void tilewright::PrintTo(const LimitsShown& limits, std::ostream* out) {
  *out << "{" << limits.OwnerChoice << ", " << limits.RiverChoice << ", \"" << limits.Landmasses << "\", \""
       << limits.Area << "\", " << (limits.Enabled ? "enabled" : "disabled") << "}";
}
