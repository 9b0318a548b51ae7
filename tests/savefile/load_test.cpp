// Files that load: where the maps are found and how many there are.
#include <gtest/gtest.h>

#include "savefile/save_file.h"
#include "support/case_name.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright {
namespace {

using testing::BuildSave;
using testing::SaveShape;

struct LoadCase {
  const char* Name;
  SaveShape Shape;
  std::int16_t ExpectedMapDataPos;
  std::int16_t ExpectedMaps;
};

class LoadsTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadsTest, FindsEveryMapWhereTheVersionPutsIt) {
  const LoadCase& c = GetParam();
  testing::TempDir dir;
  const auto built = BuildSave(c.Shape);
  const auto path = dir / "game.sav";
  testing::WriteBytes(path, built.Bytes);

  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(path.string());
  ASSERT_EQ(outcome.Result, LoadOutcome::Kind::Loaded) << outcome.Problem.Description;
  EXPECT_EQ(outcome.MapCount, c.ExpectedMaps);
  EXPECT_EQ(save.FileVersion(), c.Shape.Version);
  EXPECT_EQ(save.MapDataPos(), c.ExpectedMapDataPos);
  EXPECT_EQ(save.MapDataPos() - 1, built.FirstMapOffset);
  ASSERT_EQ(save.Maps().size(), static_cast<std::size_t>(c.ExpectedMaps));

  for (std::size_t k = 0; k < save.Maps().size(); ++k) {
    const MapData& map = save.Maps()[k];
    ASSERT_EQ(map.OpaqueBlock.size(), static_cast<std::size_t>(7 * c.Shape.TileCount));
    ASSERT_EQ(map.Tiles.size(), static_cast<std::size_t>(c.Shape.TileCount));
    const auto mapStart = built.Bytes.begin() + built.MapOffset(static_cast<std::int64_t>(k));
    EXPECT_TRUE(std::equal(map.OpaqueBlock.begin(), map.OpaqueBlock.end(), mapStart)) << "map " << k;
    const auto tiles = TileBytes(map.Tiles);
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), mapStart + 7 * c.Shape.TileCount)) << "map " << k;
    EXPECT_EQ(map.Tiles.back().Improvements,
              built.Bytes[built.ImprovementsOffset(static_cast<std::int64_t>(k), c.Shape.TileCount - 1)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, LoadsTest,
    ::testing::Values(
        LoadCase{"v39", {.Version = 39, .TileCount = 5}, 13432 + 14 + 1, 1},
        LoadCase{"v40", {.Version = 40, .TileCount = 3}, 13702 + 14 + 1, 1},
        LoadCase{"v44", {.Version = 44, .TileCount = 7}, 13702 + 14 + 1, 1},
        LoadCase{"v49_count0", {.Version = 49, .Count = 0, .TileCount = 4}, 29748 + 1, 1},
        LoadCase{"v49_count3_four_maps", {.Version = 49, .Count = 3, .TileCount = 6, .ExtraMaps = 3},
                 29728 + 4 + 14 * 3 + 16 + 1, 4},
        LoadCase{"v50_count2_two_maps", {.Version = 50, .Count = 2, .TileCount = 9, .ExtraMaps = 1},
                 29916 + 14 * 2 + 1, 2},
        LoadCase{"v50_five_maps", {.Version = 50, .Count = 1, .TileCount = 2, .ExtraMaps = 4}, 29916 + 14 + 1, 5},
        LoadCase{"v49_count215_fits", {.Version = 49, .Count = 215, .TileCount = 2}, 29748 + 14 * 215 + 1, 1},
        LoadCase{"v50_count203_fits", {.Version = 50, .Count = 203, .TileCount = 2}, 29916 + 14 * 203 + 1, 1},
        LoadCase{"v39_largest_tile_count", {.Version = 39, .TileCount = 32767}, 13447, 1},
        LoadCase{"v49_one_tile_no_bytes_after", {.Version = 49, .TileCount = 1, .BytesAfter = 0}, 29749, 1}),
    testing::ByName());

TEST(LoadTest, LargestMapCountLoadsWhenTheFileHoldsEveryMap) {
  // 32766 extra maps is the most whose count still fits in 16 bits.
  testing::TempDir dir;
  const auto built = BuildSave({.Version = 49, .TileCount = 1, .ExtraMaps = 32766, .BytesAfter = 0});
  testing::WriteBytes(dir / "many.sav", built.Bytes);
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave((dir / "many.sav").string());
  ASSERT_EQ(outcome.Result, LoadOutcome::Kind::Loaded);
  EXPECT_EQ(outcome.MapCount, 32767);
}

}  // namespace
}  // namespace tilewright
