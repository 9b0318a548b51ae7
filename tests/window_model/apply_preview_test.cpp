// What Apply would change now, told on the Apply button (its tooltip, and to screen readers).
// The files are laid out tile by tile here, so every count below is worked out by hand.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

class ApplyPreviewTest : public ModelTest {
 protected:
  // Loads a file whose maps hold exactly these tiles.
  void Load(std::int16_t version, const std::vector<std::vector<TileBytes>>& maps) {
    Browse(Write("preview.sav", SaveWithTiles({.Version = version}, maps).Bytes));
    ASSERT_TRUE(FileHeld());
  }
};

constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kForest = 3, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10, kIrrigation = 0x04, kPollution = 0x80;
constexpr int kRoadRow = 4, kPollutionRow = 7;  // lstApply

TEST_F(ApplyPreviewTest, CountsEveryMapUnderTheChoiceShown) {
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
  Load(49, {{{kDesert, 0}, {kPlains, kRoad}, {kGrassland, 0}, {kGrassland, kIrrigation}, {kOcean, kRoad},
             {kForest, kPollution}},
            {{kGrassland, kRoad}, {kGrassland, 0}, {0x42, 0}, {kPlains, 0}, {0x81, 0}, {kDesert, kPollution}}});
  EXPECT_EQ(view_.Preview, "Apply changes no tile");

  // Map 1: Road on Grassland changes its two Grassland tiles, neither of which has a road.
  Select(ListControl::lstApply, {kRoadRow});
  Select(ListControl::lstImprove, {kGrassland});
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");

  // Map 2: Road on Plains; the second Plains tile carries a river flag in byte 0.
  SelectTab(2);
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");
  Select(ListControl::lstApply, {kRoadRow});
  Select(ListControl::lstImprove, {kPlains});
  EXPECT_EQ(view_.Preview, "Apply changes 4 tiles\nMap 1: 2 tiles\nMap 2: 2 tiles");

  // Remove serves every map: no Grassland tile of map 1 and no Plains tile of map 2 has a road.
  Choose(1);
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
  Select(ListControl::lstApply, {kPollutionRow});
  Select(ListControl::lstImprove, {kDesert});
  EXPECT_EQ(view_.Preview, "Apply changes 1 tile\nMap 1: no tile\nMap 2: 1 tile");

  // Map 1's record holds Add, and selecting its tab shows it: the preview follows.
  SelectTab(1);
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");

  Click(Control::cmdApply);
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
}

TEST_F(ApplyPreviewTest, OneMapGivesTheTotalAlone) {
  Load(39, {{{kGrassland, 0}, {kGrassland, kPollution}, {kOcean, kPollution}}});
  Choose(1);
  Select(ListControl::lstApply, {kPollutionRow});
  Select(ListControl::lstImprove, {11 + kPollutionRow});  // tiles holding Pollution
  EXPECT_EQ(view_.Preview, "Apply changes 2 tiles");
  Select(ListControl::lstImprove, {kGrassland});  // Grassland alone
  EXPECT_EQ(view_.Preview, "Apply changes 1 tile");

  // A file that does not load takes the count away with it.
  Browse(dir_ / "missing.sav");
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
}

}  // namespace
}  // namespace tilewright::testing
