// The map window: the current map as a picture draws it, with the tiles the current request
// would change marked, following every change; the tile under the pointer; the scale and the part
// of the map in view. Maps are laid out tile by tile here, and pixels are read back as colours.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kForest = 3, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10, kIrrigation = 0x04, kMining = 0x08, kCity = 0x02, kRiver = 0x80;

const picture::Rgb kDesertColour{227, 207, 141};
const picture::Rgb kPlainsColour{191, 174, 76};
const picture::Rgb kGrasslandColour{104, 171, 61};
const picture::Rgb kForestColour{29, 99, 40};
const picture::Rgb kOceanColour{33, 72, 158};
const picture::Rgb kMarked{255, 0, 255};
const picture::Rgb kCityColour{224, 32, 32};
const picture::Rgb kOffMap{0, 0, 0};

class MapWindowTest : public ModelTest {
 protected:
  MapWindowTest() {
    // Two maps of 3 x 2 tiles: a picture of (2 x 3 + 1) x 2 tiles' halves.
    // Map 1: landmass 1 on the left, owned by civilization 2, the sea (2) and an island (3) of no
    // one's; the Grassland of the second row has a river.
    const BuiltSave built = SaveWithTiles(
        {.Version = 49, .MapWidth = 3},
        {{{kDesert, 0, 1, 2}, {kGrassland, 0, 1, 2}, {kPlains, kRoad, 3, 15}, {kGrassland | kRiver, kRoad, 1, 2},
          {kOcean, 0, 2, 15}, {kForest, kIrrigation | kMining, 3, 15}},
         {{kOcean, 0, 2, 15}, {kOcean, 0, 2, 15}, {kGrassland, kCity, 1, 0}, {kPlains, 0, 1, 0}, {kPlains, 0, 1, 0},
          {kDesert, 0, 1, 0}}});
    path_ = Write("small.sav", built.Bytes);
  }

  void ShowMap() {
    model_->OnMenuChosen(MenuCommand::Map);
    // The part that shows the picture: room for 10 pixels a tile's height, 70 x 20 at scale 10.
    model_->MapWindowEvents().OnResized({72, 21});
  }
  // The colour of tile column `c` of row `r` at scale `scale`: its left half's first pixel.
  picture::Rgb TileColour(int c, int r, int scale) const {
    return mapView_.ColourAt((2 * c + r % 2) * scale, r * scale);
  }

  std::filesystem::path path_;
};

TEST_F(MapWindowTest, ShowsTheMapScaledToFitWithCitiesAndTheTilesTheRequestWouldChange) {
  ShowMap();
  EXPECT_EQ(mapView_.Notice, "Load a savegame or scenario to see its map here.");
  EXPECT_EQ(mapView_.Title, "Map");
  ASSERT_EQ(mapView_.Legend.size(), 16u);
  EXPECT_EQ(mapView_.Legend[2].Text, "Grassland");
  EXPECT_EQ(mapView_.Legend[2].Colour, kGrasslandColour);
  EXPECT_EQ(mapView_.Legend[13].Text, "A tile the request would change");
  EXPECT_EQ(mapView_.Legend[15].Text, "The area the request is limited to");
  EXPECT_EQ(mapView_.Legend[15].Colour, (picture::Rgb{255, 255, 0}));

  Browse(path_);
  EXPECT_EQ(mapView_.Title, "Map 1 - " + NameInMessages(path_));
  ASSERT_EQ(mapView_.Picture.Width, 70);
  ASSERT_EQ(mapView_.Picture.Height, 20);
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 10);
  const picture::Rgb row0[] = {kDesertColour, kGrasslandColour, kPlainsColour};
  const picture::Rgb row1[] = {kGrasslandColour, kOceanColour, kForestColour};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(TileColour(c, 0, 10), row0[c]) << c;
    EXPECT_EQ(TileColour(c, 1, 10), row1[c]) << c;
  }
  EXPECT_EQ(mapView_.ColourAt(65, 0), kOffMap) << "the half tile at the end of an even row";
  EXPECT_EQ(mapView_.ColourAt(4, 15), kOffMap) << "the half tile at the start of an odd row";

  // Road on Grassland: the Grassland tile without a road is marked, and only that one.
  Select(ListControl::lstApply, {4});
  EXPECT_EQ(TileColour(1, 0, 10), kGrasslandColour) << "no filter yet: nothing is picked";
  Select(ListControl::lstImprove, {kGrassland});
  EXPECT_EQ(TileColour(1, 0, 10), kMarked);
  EXPECT_EQ(TileColour(0, 1, 10), kGrasslandColour) << "it has a road already";
  // Remove picks the other one.
  Choose(1);
  EXPECT_EQ(TileColour(1, 0, 10), kGrasslandColour);
  EXPECT_EQ(TileColour(0, 1, 10), kMarked);

  // Map 2 follows its tab, with its city; its request is empty.
  SelectTab(2);
  EXPECT_EQ(mapView_.Title, "Map 2 - " + NameInMessages(path_));
  EXPECT_EQ(TileColour(2, 0, 10), kCityColour);
  EXPECT_EQ(TileColour(0, 0, 10), kOceanColour);
  SelectTab(1);
  EXPECT_EQ(TileColour(0, 1, 10), kMarked);

  // Apply writes the change: nothing is marked after it, and Undo and Redo show their tiles.
  Click(Control::cmdApply);
  EXPECT_EQ(TileColour(0, 1, 10), kGrasslandColour);
  Choose(0);
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kGrassland});
  EXPECT_EQ(TileColour(0, 1, 10), kMarked) << "its road is gone now";
  model_->OnMenuChosen(MenuCommand::Undo);
  EXPECT_EQ(TileColour(0, 1, 10), kGrasslandColour) << "the road is back";
  EXPECT_EQ(TileColour(1, 0, 10), kMarked);
  model_->OnMenuChosen(MenuCommand::Redo);
  EXPECT_EQ(TileColour(0, 1, 10), kMarked);

  // Another file, or none: the picture follows the load.
  Browse(dir_ / "missing.sav");
  EXPECT_EQ(mapView_.Notice, "Load a savegame or scenario to see its map here.");
}

TEST_F(MapWindowTest, TellsTheTileUnderThePointerAsTheGameNamesIt) {
  Browse(path_);
  ShowMap();
  struct Case {
    PixelPoint At;
    const char* Status;
  };
  const Case cases[] = {
      {{0, 0}, "x 0, y 0: Desert; landmass 1, owner 2"},
      {{19, 9}, "x 0, y 0: Desert; landmass 1, owner 2"},
      {{20, 9}, "x 2, y 0: Grassland; landmass 1, owner 2"},
      {{59, 0}, "x 4, y 0: Plains; Road; landmass 3, no owner"},
      {{60, 5}, ""},  // the half tile outside the map
      {{9, 10}, ""},
      {{10, 10}, "x 1, y 1: Grassland; Road; landmass 1, owner 2, river"},
      {{69, 19}, "x 5, y 1: Forest; Irrigation, Mining, Farmland; landmass 3, no owner"},
      {{70, 19}, ""},
      {{30, 20}, ""},  // below the map
  };
  for (const Case& c : cases) {
    model_->MapWindowEvents().OnPointerAt(c.At);
    EXPECT_EQ(mapView_.Status, c.Status) << c.At.X << ", " << c.At.Y;
  }
  model_->MapWindowEvents().OnPointerAt(std::nullopt);
  EXPECT_EQ(mapView_.Status, "");
  SelectTab(2);
  model_->MapWindowEvents().OnPointerAt({{45, 5}});
  EXPECT_EQ(mapView_.Status, "x 4, y 0: Grassland; City Present; landmass 1, owner 0");
}

TEST_F(MapWindowTest, ZoomsAroundThePointerAndScrollsWithinThePicture) {
  Browse(path_);
  ShowMap();
  ASSERT_EQ(model_->MapWindowEvents().Scale(), 10);
  model_->MapWindowEvents().OnZoom(2, {35, 10});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 12);
  EXPECT_EQ(mapView_.Picture.Width, 84);
  EXPECT_EQ(mapView_.Picture.Height, 24);
  // The point under the pointer, (35, 10) of the picture, is now (42, 12): it stays under it.
  EXPECT_EQ(mapView_.Offset, (PixelPoint{7, 2}));
  // Scrolled, the point under the pointer is the one shown there.
  model_->MapWindowEvents().OnScrolled({12, 0});
  model_->MapWindowEvents().OnZoom(1, {30, 6});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 13);
  // (42, 6) of the picture at 12 is (45, 6) at 13 (whole pixels, rounded down).
  EXPECT_EQ(mapView_.Offset, (PixelPoint{15, 0}));
  model_->MapWindowEvents().OnZoom(-1, {30, 6});
  model_->MapWindowEvents().OnScrolled({7, 2});
  model_->MapWindowEvents().OnDragged(-100, 1);
  EXPECT_EQ(mapView_.Offset, (PixelPoint{12, 1})) << "no further than the picture's edge";
  model_->MapWindowEvents().OnZoom(-20, {0, 0});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 1);
  EXPECT_EQ(mapView_.Offset, (PixelPoint{0, 0}));
  model_->MapWindowEvents().OnZoom(40, {0, 0});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 16) << "the largest scale a picture has";
  // A larger window: the zoom stays as chosen until another file or map is shown.
  model_->MapWindowEvents().OnResized({300, 300});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 16);
  SelectTab(2);
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 16) << "the biggest that fits 300 x 300 is the largest";
  model_->MapWindowEvents().OnResized({36, 12});
  EXPECT_EQ(model_->MapWindowEvents().Scale(), 5);
  EXPECT_EQ(mapView_.Picture.Width, 35);
}

TEST_F(MapWindowTest, AHiddenWindowDrawsNothingUntilItIsShown) {
  Browse(path_);
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kGrassland});
  EXPECT_EQ(mapView_.PicturesShown, 0);
  ShowMap();
  EXPECT_EQ(TileColour(1, 0, 10), kMarked);
  model_->OnMenuChosen(MenuCommand::Map);
  const int shown = mapView_.PicturesShown;
  Select(ListControl::lstImprove, {kGrassland, kDesert});
  EXPECT_EQ(mapView_.PicturesShown, shown);
  model_->OnMenuChosen(MenuCommand::Map);
  EXPECT_EQ(TileColour(0, 0, 10), kMarked) << "drawn anew when shown again";
}

TEST_F(MapWindowTest, AMapHeaderThatDoesNotMakeTheTileCountShowsWhyInsteadOfAMap) {
  const auto odd = Write("odd.sav", SaveWithTiles({.Version = 39, .MapWidth = 4}, {{{0, 0}, {0, 0}, {0, 0}}}).Bytes);
  Browse(odd);
  ShowMap();
  EXPECT_EQ(mapView_.Notice, NameInMessages(odd) +
                                 ": no picture drawn: the first two words of the map header, 8 and 0, do not make 3 "
                                 "tiles (twice the width, then the height)");
  model_->MapWindowEvents().OnPointerAt({{1, 1}});
  EXPECT_EQ(mapView_.Status, "");
}

}  // namespace
}  // namespace tilewright::testing
