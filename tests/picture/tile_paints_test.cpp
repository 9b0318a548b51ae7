// What each tile of a picture shows: its terrain, a city when asked for, and over both the
// request's tiles, which are exactly the tiles the request would change, a city among them kept.
#include <gtest/gtest.h>

#include "picture/tile_paints.h"
#include "savefile/save_file.h"
#include "support/memory_file.h"
#include "support/save_builder.h"

namespace tilewright::picture {
namespace {

struct Tile {
  std::uint8_t Byte0;
  std::uint8_t Improvements;
};

constexpr Tile kTiles[] = {
    {0x02, 0x00},  // Grassland, nothing
    {0x82, 0x10},  // Grassland with a resource flag, Road
    {0x0A, 0x02},  // Ocean, City Present
    {0x01, 0x42},  // Plains, Airbase (Fortress and City Present)
    {0x0C, 0x00},  // terrain value 12: no terrain
    {0x5F, 0x01},  // terrain value 15 with a flag: no terrain; Unit Present
    {0x07, 0x12},  // Glacier, City Present and Road
    {0x09, 0x00},  // Jungle, nothing
};

class TilePaintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::BuiltSave built = testing::BuildSave({.Version = 39, .TileCount = std::size(kTiles)});
    for (std::size_t g = 0; g < std::size(kTiles); ++g) {
      built.Bytes[built.TileOffset(0, g)] = kTiles[g].Byte0;
      built.Bytes[built.ImprovementsOffset(0, g)] = kTiles[g].Improvements;
    }
    files_->Put("map.sav", built.Bytes);
    ASSERT_TRUE(save_.OpenSave("map.sav", FileAccess::ReadOnly).IsLoaded());
  }

  TilePaints Paint(const Layers& layers) const { return PaintTiles(save_.Tiles(0), layers); }

  std::shared_ptr<testing::MemoryOpener> files_ = std::make_shared<testing::MemoryOpener>();
  SaveFile save_{files_};
};

using P = picture::Paint;

TEST_F(TilePaintsTest, EachTileShowsItsTerrainOnly) {
  const TilePaints painted = Paint({});
  EXPECT_EQ(painted.Paints, (std::vector<P>{P::Grassland, P::Grassland, P::Ocean, P::Plains, P::OtherTerrain,
                                            P::OtherTerrain, P::Glacier, P::Jungle}));
  EXPECT_EQ(painted.Marked, 0u);
}

TEST_F(TilePaintsTest, CitiesAreTheTilesHoldingCityPresent) {
  const TilePaints painted = Paint({.Cities = true});
  EXPECT_EQ(painted.Paints, (std::vector<P>{P::Grassland, P::Grassland, P::City, P::City, P::OtherTerrain,
                                            P::OtherTerrain, P::City, P::Jungle}));
}

TEST_F(TilePaintsTest, MarksTheTilesTheRequestWouldChangeKeepingTheirCities) {
  // Add Road on Grassland (row 2) and on City Present (row 12): tiles that hold a Road already
  // are picked but would not change.
  const ImprovementsChange addRoad({2, 12}, 0x10, AddOrRemove::Add);
  TilePaints painted = Paint({.Cities = true, .Request = &addRoad});
  EXPECT_EQ(painted.Paints, (std::vector<P>{P::Marked, P::Grassland, P::MarkedCity, P::MarkedCity, P::OtherTerrain,
                                            P::OtherTerrain, P::City, P::Jungle}));
  EXPECT_EQ(painted.Marked, 3u);

  // Without cities asked for, the same tiles are marked alone.
  painted = Paint({.Request = &addRoad});
  EXPECT_EQ(painted.Paints, (std::vector<P>{P::Marked, P::Grassland, P::Marked, P::Marked, P::OtherTerrain,
                                            P::OtherTerrain, P::Glacier, P::Jungle}));
  EXPECT_EQ(painted.Marked, 3u);

  // Remove Unit Present from tiles of no terrain: only the one that holds it changes.
  const ImprovementsChange removeUnit({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0x01, AddOrRemove::Remove);
  painted = Paint({.Request = &removeUnit});
  EXPECT_EQ(painted.Paints, (std::vector<P>{P::Grassland, P::Grassland, P::Ocean, P::Plains, P::OtherTerrain,
                                            P::Marked, P::Glacier, P::Jungle}));
  EXPECT_EQ(painted.Marked, 1u);
}

}  // namespace
}  // namespace tilewright::picture
