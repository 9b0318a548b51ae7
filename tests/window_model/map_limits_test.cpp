// Limits set in the map window: an area dragged on the map, landmasses taken with Shift+click,
// an owner and a river chosen in its bar. They belong to the map's request: kept per tab, shown
// in the preview and the marks, carried out by Apply and emptied by it. Tiles are laid out here
// one by one, so every count and byte is worked out by hand.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kGrassland = 2, kOcean = 10, kRiver = 0x80, kRoad = 0x10;
const picture::Rgb kGrasslandColour{104, 171, 61};
const picture::Rgb kMarked{255, 0, 255};
const picture::Rgb kOutline{255, 255, 0};

// A map 4 tiles wide and 2 high, every tile Grassland but one of Ocean. Game coordinates:
//   row 0: (0,0) (2,0) (4,0) (6,0)      landmass 1 1 2 3   owner 0 0 - 5   river on (2,0)
//   row 1: (1,1) (3,1) (5,1) (7,1)      landmass 1 1 3 3   owner 0 - 5 5   river on (5,1)
// At scale 10 a tile is 20 x 10 pixels; row 1 starts 10 pixels in.
class MapLimitsTest : public ModelTest {
 protected:
  MapLimitsTest() {
    path_ = Write("four.sav", built_.Bytes);
    Browse(path_);
    model_->OnMenuChosen(MenuCommand::Map);
    model_->MapWindowEvents().OnResized({90, 20});
    Select(ListControl::lstApply, {4});            // Road
    Select(ListControl::lstImprove, {kGrassland});  // on Grassland
  }

  // The centre of the tile at game coordinates (x, y), in the picture.
  static PixelPoint Centre(int x, int y) { return {x * 10 + 10, y * 10 + 5}; }
  void Drag(PixelPoint from, PixelPoint to) {
    MapWindow& map = model_->MapWindowEvents();
    map.OnPressed(from, false);
    map.OnPointerAt(to);
    map.OnReleased(to);
  }
  // Whether the tile at (x, y) is marked as one the request would change.
  bool Marked(int x, int y) const { return mapView_.ColourAt(x * 10 + 5, y * 10 + 5) == kMarked; }
  std::vector<std::uint8_t> Improvements() const {
    const Bytes bytes = ReadBytes(path_);
    std::vector<std::uint8_t> values;
    for (int g = 0; g < 8; ++g) values.push_back(bytes[static_cast<std::size_t>(built_.ImprovementsOffset(0, g))]);
    return values;
  }

  const BuiltSave built_ = SaveWithTiles(
      {.Version = 39, .MapWidth = 4},
      {{{kGrassland, 0, 1, 0}, {kGrassland | kRiver, 0, 1, 0}, {kOcean, 0, 2, 15}, {kGrassland, 0, 3, 5},
        {kGrassland, 0, 1, 0}, {kGrassland, kRoad, 1, 15}, {kGrassland | kRiver, 0, 3, 5}, {kGrassland, 0, 3, 5}}});
  std::filesystem::path path_;
};

TEST_F(MapLimitsTest, ADraggedAreaLimitsTheRequestAndIsOutlined) {
  EXPECT_EQ(view_.Preview, "Apply changes 6 tiles");
  EXPECT_EQ(mapView_.Limits, (LimitsShown{0, 0, "Any landmass", "The whole map", true}));

  // From (2,0) to (5,1): the tiles (2,0), (4,0), (3,1), (5,1); of them, Grassland without a road:
  // (2,0) and (5,1).
  Drag(Centre(2, 0), Centre(5, 1));
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles");
  EXPECT_EQ(mapView_.Limits.Area, "x 2 to 5, y 0 to 1");
  EXPECT_TRUE(Marked(2, 0));
  EXPECT_TRUE(Marked(5, 1));
  EXPECT_FALSE(Marked(0, 0));
  EXPECT_FALSE(Marked(6, 0));
  // The outline runs round the area's tiles: along the top of (2,0), down the left of (3,1).
  EXPECT_EQ(mapView_.ColourAt(25, 0), kOutline);
  EXPECT_EQ(mapView_.ColourAt(30, 15), kOutline);
  EXPECT_EQ(mapView_.ColourAt(51, 15), kMarked) << "inside, a pixel from the edge";
  EXPECT_EQ(mapView_.ColourAt(29, 15), kGrasslandColour) << "outside, beside the outline";

  // A drag the other way gives the same rectangle.
  Drag(Centre(5, 1), Centre(2, 0));
  EXPECT_EQ(mapView_.Limits.Area, "x 2 to 5, y 0 to 1");

  // Apply carries it out, and empties it with the rest of the request.
  Click(Control::cmdApply);
  EXPECT_EQ(Improvements(), (std::vector<std::uint8_t>{0, kRoad, 0, 0, 0, kRoad, kRoad, 0}));
  EXPECT_EQ(mapView_.Limits, (LimitsShown{0, 0, "Any landmass", "The whole map", true}));
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{});
}

TEST_F(MapLimitsTest, AClickOrEscClearsTheAreaAndEscThenClosesTheWindow) {
  Drag(Centre(2, 0), Centre(5, 1));
  model_->MapWindowEvents().OnPressed(Centre(0, 0), false);
  model_->MapWindowEvents().OnReleased(Centre(0, 0));
  EXPECT_EQ(mapView_.Limits.Area, "The whole map");
  EXPECT_EQ(view_.Preview, "Apply changes 6 tiles");

  Drag(Centre(2, 0), Centre(5, 1));
  model_->MapWindowEvents().OnEscape();
  EXPECT_EQ(mapView_.Limits.Area, "The whole map");
  EXPECT_TRUE(mapView_.Shown) << "the first Esc clears the area";
  model_->MapWindowEvents().OnEscape();
  EXPECT_FALSE(mapView_.Shown);
  EXPECT_FALSE(view_.MenuChecked.at(MenuCommand::Map));
  EXPECT_FALSE(view_.Closed);
}

TEST_F(MapLimitsTest, ShiftClickTakesALandmassAndTheBarTakesAnOwnerAndARiver) {
  model_->MapWindowEvents().OnPressed(Centre(6, 0), true);  // landmass 3
  EXPECT_EQ(mapView_.Limits.Landmasses, "Landmass 3");
  EXPECT_EQ(view_.Preview, "Apply changes 3 tiles");
  model_->MapWindowEvents().OnPressed(Centre(0, 0), true);  // and landmass 1
  EXPECT_EQ(mapView_.Limits.Landmasses, "Landmasses 1, 3");
  EXPECT_EQ(view_.Preview, "Apply changes 6 tiles");
  model_->MapWindowEvents().OnPressed(Centre(6, 0), true);  // landmass 3 given back
  EXPECT_EQ(mapView_.Limits.Landmasses, "Landmass 1");
  EXPECT_EQ(view_.Preview, "Apply changes 3 tiles");

  model_->MapWindowEvents().OnOwnerChosen(1);  // Civilization 0
  EXPECT_EQ(mapView_.Limits.OwnerChoice, 1);
  EXPECT_EQ(view_.Preview, "Apply changes 3 tiles");
  model_->MapWindowEvents().OnRiverChosen(1);  // with a river
  EXPECT_EQ(view_.Preview, "Apply changes 1 tile");
  EXPECT_TRUE(Marked(2, 0));
  model_->MapWindowEvents().OnRiverChosen(2);  // without
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles");
  model_->MapWindowEvents().OnAnyLandmass();
  model_->MapWindowEvents().OnOwnerChosen(9);  // no owner: the one such Grassland has a road
  EXPECT_EQ(mapView_.Limits, (LimitsShown{9, 2, "Any landmass", "The whole map", true}));
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
  model_->MapWindowEvents().OnOwnerChosen(6);  // Civilization 5, without a river
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles");
  Click(Control::cmdApply);
  EXPECT_EQ(Improvements(), (std::vector<std::uint8_t>{0, 0, 0, kRoad, 0, kRoad, 0, kRoad}));
}

TEST_F(MapLimitsTest, EachMapKeepsItsOwnLimits) {
  const auto two = Write("two.sav", SaveWithTiles({.Version = 49, .MapWidth = 2},
                                                  {{{kGrassland, 0, 1, 0}, {kGrassland, 0, 2, 1}},
                                                   {{kGrassland, 0, 1, 0}, {kGrassland, 0, 2, 1}}})
                                        .Bytes);
  Browse(two);
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{}) << "a load empties the limits too";
  model_->MapWindowEvents().OnOwnerChosen(2);  // Civilization 1 on map 1
  SelectTab(2);
  EXPECT_EQ(mapView_.Limits.OwnerChoice, 0) << "map 2 has no limit";
  model_->MapWindowEvents().OnRiverChosen(1);
  SelectTab(1);
  EXPECT_EQ(mapView_.Limits, (LimitsShown{2, 0, "Any landmass", "The whole map", true}));
  EXPECT_EQ(model_->MapRequests().Record(1).Where.Owners, std::vector<int>{1});
  EXPECT_EQ(model_->MapRequests().Record(2).Where.River, std::optional<bool>(true));
}

TEST_F(MapLimitsTest, WithoutAFileNoLimitCanBeSet) {
  Browse(dir_ / "missing.sav");
  EXPECT_FALSE(mapView_.Limits.Enabled);
  model_->MapWindowEvents().OnOwnerChosen(3);
  model_->MapWindowEvents().OnPressed(Centre(0, 0), true);
  EXPECT_EQ(mapView_.Limits.OwnerChoice, 0);
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{});
}

}  // namespace
}  // namespace tilewright::testing
