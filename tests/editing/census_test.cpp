// The census of a map, against counts worked out by hand for tiles set one by one.
#include <gtest/gtest.h>

#include "editing/census.h"
#include "savefile/save_file.h"
#include "support/memory_file.h"
#include "support/save_builder.h"

namespace tilewright {
namespace {

struct Tile {
  std::uint8_t Byte0;
  std::uint8_t Improvements;
  std::uint8_t Landmass;  // byte 3
  std::uint8_t Byte5;     // the owner in its high four bits
};

TEST(CensusTest, CountsTilesPerTerrainImprovementHeldOwnerAndLandmass) {
  const Tile tiles[] = {
      {0x00, 0x00, 1, 0x03},   // Desert, nothing; landmass 1, civilization 0
      {0x12, 0x0C, 1, 0x0F},   // Grassland with a river flag; Farmland (Irrigation and Mining); 1, civ. 0
      {0x02, 0x04, 1, 0x70},   // Grassland; Irrigation alone; landmass 1, civilization 7
      {0x0A, 0x82, 2, 0xF0},   // Ocean; Transporter (Pollution and City Present); landmass 2, no owner
      {0x8A, 0x42, 2, 0xF5},   // Ocean with a resource flag; Airbase (Fortress and City Present); 2, none
      {0x0B, 0x80, 255, 0x81}, // terrain value 11: no terrain; Pollution; landmass 255, owner value 8
      {0xFF, 0xFF, 0, 0xE0},   // terrain value 15: no terrain; every bit; landmass 0, owner value 14
      {0x05, 0x10, 2, 0x30},   // Mountains; Road; landmass 2 (with the Ocean), civilization 3
      {0x47, 0x40, 1, 0x00},   // Glacier with a flag; Fortress alone: no Airbase; landmass 1, civ. 0
  };
  testing::BuiltSave built = testing::BuildSave({.Version = 39, .TileCount = std::size(tiles)});
  for (std::size_t g = 0; g < std::size(tiles); ++g) {
    built.Bytes[built.TileOffset(0, g)] = tiles[g].Byte0;
    built.Bytes[built.ImprovementsOffset(0, g)] = tiles[g].Improvements;
    built.Bytes[built.TileOffset(0, g) + 3] = tiles[g].Landmass;
    built.Bytes[built.TileOffset(0, g) + 5] = tiles[g].Byte5;
  }
  auto files = std::make_shared<testing::MemoryOpener>();
  files->Put("map.sav", built.Bytes);
  SaveFile save(files);
  ASSERT_TRUE(save.OpenSave("map.sav").IsLoaded());

  MapCensus expected;
  //                 Desert Plains Grass Forest Hills Mount Tundra Glacier Swamp Jungle Ocean
  expected.Terrain = {1,    0,     2,    0,     0,    1,    0,     1,      0,    0,     2};
  expected.OtherTerrain = 2;
  //                 Unit City Irrig Mining Road Rail Fort Poll Farm Air Transporter
  expected.Holding = {1,   3,   3,    2,     2,   1,   3,   3,   2,   2,  2};
  //                 0  1  2  3  4  5  6  7
  expected.Owners = {3, 0, 0, 1, 0, 0, 0, 1};
  expected.NoOwner = 2;
  expected.OtherOwner = 2;
  expected.Landmasses = {
      {0, 1, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1}},
      {1, 4, {{1, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0}, 0}},
      {2, 3, {{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, 0}},
      {255, 1, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1}},
  };
  EXPECT_EQ(TakeCensus(save.Tiles(0)), expected);
}

// Water when every tile is Ocean, land when none is, whatever else the tiles hold; and a
// landmass of both is told as such.
TEST(CensusTest, ALandmassIsWaterOnlyWhenEveryTileIsOcean) {
  struct Case {
    std::vector<std::size_t> Terrain;  // Desert ... Ocean
    std::size_t Other;
    LandOrWater Kind;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, 0, LandOrWater::Water},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, LandOrWater::Land},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, LandOrWater::Land},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, 1, LandOrWater::Both},
      {{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 0, LandOrWater::Both},
  };
  for (const Case& c : cases) {
    LandmassCensus landmass;
    std::copy(c.Terrain.begin(), c.Terrain.end(), landmass.ByTerrain.Terrain.begin());
    landmass.ByTerrain.OtherTerrain = c.Other;
    landmass.Tiles = c.Other;
    for (const std::size_t tiles : c.Terrain) landmass.Tiles += tiles;
    EXPECT_EQ(landmass.Kind(), c.Kind) << landmass.Tiles;
  }
}

TEST(CensusTest, EachMapIsCountedOnItsOwn) {
  testing::BuiltSave built = testing::BuildSave({.Version = 49, .TileCount = 3, .ExtraMaps = 1});
  for (std::int64_t g = 0; g < 3; ++g) {
    built.Bytes[built.TileOffset(0, g)] = 0x01;  // Plains
    built.Bytes[built.ImprovementsOffset(0, g)] = 0x20;
    built.Bytes[built.TileOffset(1, g)] = 0x09;  // Jungle
    built.Bytes[built.ImprovementsOffset(1, g)] = 0x00;
  }
  auto files = std::make_shared<testing::MemoryOpener>();
  files->Put("two.sav", built.Bytes);
  SaveFile save(files);
  ASSERT_TRUE(save.OpenSave("two.sav").IsLoaded());

  const MapCensus first = TakeCensus(save.Tiles(0));
  const MapCensus second = TakeCensus(save.Tiles(1));
  EXPECT_EQ(first.Terrain[1], 3u);
  EXPECT_EQ(first.Holding[5], 3u);  // Railroad
  EXPECT_EQ(second.Terrain[1], 0u);
  EXPECT_EQ(second.Terrain[9], 3u);
  EXPECT_EQ(second.Holding, (std::array<std::size_t, kApplyRowCount>{}));
}

}  // namespace
}  // namespace tilewright
