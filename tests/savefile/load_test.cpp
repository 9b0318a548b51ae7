// Files that load: where the maps are found and how many there are.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "savefile/save_file.h"
#include "support/outcome_printing.h"
#include "support/case_name.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::SaveShape;

// Both expectations are 16-bit signed so they compare directly with LoadOutcome::MapCount; the
// largest case below uses 32767 tiles, the top of that range.
struct LoadCase {
  const char* Name;
  SaveShape Shape;
  std::int16_t ExpectedMapDataPos;
  std::int16_t ExpectedMaps;
};

class LoadsTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadsTest, FindsEveryMapWhereTheVersionPutsIt) {
  const LoadCase& c = GetParam();
  const testing::SaveOnDisk file(c.Shape);
  const testing::BuiltSave& built = file.Built();

  SaveFile save;
  // Loads through the default SaveFile, so every check below reads what OpenSave took from the
  // real file built for this case.
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ASSERT_TRUE(outcome.IsLoaded()) << outcome;
  EXPECT_EQ(outcome.MapCount(), c.ExpectedMaps);
  EXPECT_EQ(save.FileVersion(), c.Shape.Version);
  EXPECT_EQ(save.MapDataPos(), c.ExpectedMapDataPos);
  // The same count is checked twice: once as the outcome reports it and once as the SaveFile holds
  // it, which is a size_t.
  ASSERT_EQ(save.MapCount(), static_cast<std::size_t>(c.ExpectedMaps));
  ASSERT_EQ(save.TileCount(), static_cast<std::size_t>(c.Shape.TileCount));

  // The map header as read, which holds the tile count in its third word.
  const std::span<const std::uint8_t> header = save.MapHeader();
  ASSERT_EQ(header.size(), 14u);
  EXPECT_TRUE(std::equal(header.begin(), header.end(), built.Bytes.begin() + built.MapHeaderOffset));
  // The tile count is read as a little-endian word from bytes 4 and 5: 5 tiles reads 05 00, and
  // 32767 tiles reads FF 7F.
  EXPECT_EQ(header[4] | (header[5] << 8), c.Shape.TileCount);

  const auto byteAt = [&](std::int64_t offset) { return built.Bytes[static_cast<std::size_t>(offset)]; };
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    const auto map = static_cast<std::int64_t>(k);
    const std::span<const std::uint8_t> opaque = save.OpaqueBlock(k);
    // Each map's opaque block holds 7 bytes per tile, so 5 tiles give 35 bytes, and it must match
    // the built file from MapOffset on.
    ASSERT_EQ(opaque.size(), static_cast<std::size_t>(7 * c.Shape.TileCount));
    EXPECT_TRUE(std::equal(opaque.begin(), opaque.end(), built.Bytes.begin() + built.MapOffset(map))) << "map " << k;
    // std::as_const picks the const overload of Tiles, so the records are read through a
    // ConstMapTiles view that cannot edit them.
    const ConstMapTiles tiles = std::as_const(save).Tiles(k);
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.Shape.TileCount));
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      const std::int64_t at = built.TileOffset(map, static_cast<std::int64_t>(g));
      const TileRecord tile = tiles[g];
      // A record is six bytes in file order: Terrain, Improvements, then the four Rest bytes, each
      // compared with the built file at TileOffset.
      const std::array<std::uint8_t, 6> record = {tile.Terrain, tile.Improvements, tile.Rest[0],
                                                  tile.Rest[1], tile.Rest[2],      tile.Rest[3]};
      for (std::size_t i = 0; i < 6; ++i) ASSERT_EQ(record[i], byteAt(at + static_cast<std::int64_t>(i))) << "map " << k << " tile " << g;
    }
  }

  save.CloseSave();
  // After CloseSave no header stays behind.
  EXPECT_TRUE(save.MapHeader().empty());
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

// The 32767 maps are 32766 extra plus the first. With BytesAfter 0 the file ends exactly at the
// last map.
TEST(LoadTest, LargestMapCountLoadsWhenTheFileHoldsEveryMap) {
  // 32766 extra maps is the most whose count still fits in 16 bits.
  const testing::SaveOnDisk file({.Version = 49, .TileCount = 1, .ExtraMaps = 32766, .BytesAfter = 0});
  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ASSERT_TRUE(outcome.IsLoaded());
  EXPECT_EQ(outcome.MapCount(), 32767);
}

}  // namespace
}  // namespace tilewright
