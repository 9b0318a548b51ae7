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
};

TEST(CensusTest, CountsTilesPerTerrainAndPerImprovementHeld) {
  const Tile tiles[] = {
      {0x00, 0x00},  // Desert, nothing
      {0x12, 0x0C},  // Grassland with a river flag; Farmland (Irrigation and Mining)
      {0x02, 0x04},  // Grassland; Irrigation alone
      {0x0A, 0x82},  // Ocean; Transporter (Pollution and City Present)
      {0x8A, 0x42},  // Ocean with a resource flag; Airbase (Fortress and City Present)
      {0x0B, 0x80},  // terrain value 11: no terrain; Pollution
      {0xFF, 0xFF},  // terrain value 15: no terrain; every bit
      {0x05, 0x10},  // Mountains; Road
      {0x47, 0x40},  // Glacier with a flag; Fortress alone: no Airbase
  };
  testing::BuiltSave built = testing::BuildSave({.Version = 39, .TileCount = std::size(tiles)});
  for (std::size_t g = 0; g < std::size(tiles); ++g) {
    built.Bytes[built.TileOffset(0, g)] = tiles[g].Byte0;
    built.Bytes[built.ImprovementsOffset(0, g)] = tiles[g].Improvements;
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
  EXPECT_EQ(TakeCensus(save.Tiles(0)), expected);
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
