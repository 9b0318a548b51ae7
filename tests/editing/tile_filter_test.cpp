#include <gtest/gtest.h>

#include <random>

#include "editing/tile_filter.h"

namespace tilewright {
namespace {

TileRecord Tile(std::uint8_t terrain, std::uint8_t improvements) { return TileRecord{terrain, improvements, {}}; }

TEST(ImprovementMaskTest, CombinesTheBitsOfEveryEntry) {
  struct Case {
    std::vector<int> Entries;
    int Mask;
  };
  const Case cases[] = {
      {{}, 0},          {{0}, 1},       {{7}, 128},        {{2, 3}, 12},  {{8}, 12},     {{9}, 66},
      {{10}, 130},      {{11}, 0},      {{-1, 42}, 0},     {{1, 9}, 66},  {{4, 5}, 48},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(ImprovementMask(c.Entries), c.Mask) << ::testing::PrintToString(c.Entries);
}

struct MatchCase {
  std::vector<int> Entries;
  std::uint8_t Terrain;
  std::uint8_t Improvements;
  bool Matches;
};

TEST(TileMatchesTest, PicksTilesByTerrainAndImprovements) {
  const MatchCase cases[] = {
      {{}, 2, 0xFF, false},            // the empty list picks nothing
      {{19}, 0, 4, false},             // Farmland needs both bits
      {{19}, 0, 12, true},
      {{19}, 0, 13, true},
      {{13}, 0, 12, true},             // Irrigation is one of Farmland's bits
      {{15, 16}, 0, 16, true},         // Road or Railroad
      {{15, 16}, 0, 32, true},
      {{15, 16}, 0, 8, false},
      {{20}, 0, 66, true},             // Airbase: 64 and 2
      {{20}, 0, 64, false},
      {{21}, 0, 130, true},            // Transporter: 128 and 2
      {{21}, 0, 128, false},
      {{11}, 0, 1, true},
      {{18}, 0, 0x80, true},
      {{2}, 2, 0, true},               // Grassland
      {{2}, 0x12, 0, true},            // river and resource bits do not hide the terrain
      {{2}, 0xC2, 0, true},
      {{2}, 3, 0, false},
      {{10}, 0x8A, 0, true},           // Ocean with flags
      {{0, 1, 3, 4, 5, 6, 7, 8, 9, 10}, 0x0B, 0, false},  // terrain values 11 to 15 match no row
      {{0, 1, 3, 4, 5, 6, 7, 8, 9, 10}, 0x0F, 0, false},
      {{2, 19}, 3, 12, true},          // terrain misses, Farmland matches in the second pass
      {{2, 19}, 2, 0, true},
      {{4, 21}, 0, 0x82, true},
      {{4, 22, 21}, 0, 0x82, false},   // the scan ends at a row past the last
      {{19, 13}, 0, 4, false},         // not ascending: the second pass has no test for 13
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(TileMatches(c.Entries, Tile(c.Terrain, c.Improvements)), c.Matches)
        << ::testing::PrintToString(c.Entries) << " terrain " << int(c.Terrain) << " improvements "
        << int(c.Improvements);
  }
}

}  // namespace
}  // namespace tilewright

namespace tilewright {
namespace {

// The table is a faster form of the rule: it must give what the rule gives for every byte 0
// and every Improvements value.
TEST(ImprovementsChangeTest, AgreesWithTheRuleOnEveryTile) {
  const std::vector<int> filters[] = {
      {}, {2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {13, 19}, {4, 15, 16, 20, 21}, {19, 13}, {3, 22, 21}, {11, 18},
      {19, 19, 20, 20, 21, 21}, {25}, {12, 30, 19}, {20, 5}, {-3, 14},
  };
  const std::uint8_t mask = 0x5A;
  for (const auto& entries : filters) {
    for (const AddOrRemove choice : {AddOrRemove::Add, AddOrRemove::Remove}) {
      const ImprovementsChange change(entries, mask, choice);
      for (int first = 0; first < 256; ++first) {
        for (int value = 0; value < 256; ++value) {
          const TileRecord tile{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(value), {7, 7, 7, 7}};
          const int changed = choice == AddOrRemove::Add ? (value | mask) : (value & ~mask);
          const int expected = TileMatches(entries, tile) ? changed : value;
          ASSERT_EQ(change(tile.Terrain, tile.Improvements), expected)
              << ::testing::PrintToString(entries) << " byte 0 " << first << " improvements " << value;
        }
      }
    }
  }
}

// Whole maps are changed sixteen tiles at a time where the processor allows: every tile must end
// as the rule says, whether its present value comes from its record or from beside it, and
// whatever the number of tiles left over.
TEST(ImprovementsChangeTest, ChangesABlockOfTilesAsTheRuleChangesEachTile) {
  const std::vector<int> filters[] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {13, 19}, {4, 15, 16, 20, 21},
                                      {19, 19, 20, 20, 21, 21}, {3, 22, 21}, {}};
  constexpr std::size_t kTiles = 16 * 5 + 7;
  std::mt19937 random(7);
  std::vector<std::uint8_t> records(kTiles * 6);
  for (std::uint8_t& byte : records) byte = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> beside(kTiles);
  for (std::uint8_t& byte : beside) byte = static_cast<std::uint8_t>(random());
  const std::vector<std::uint8_t> recordsBefore = records;

  for (const auto& entries : filters) {
    for (const AddOrRemove choice : {AddOrRemove::Add, AddOrRemove::Remove}) {
      for (const bool presentInRecords : {true, false}) {
        const std::uint8_t mask = 0x96;
        std::vector<std::uint8_t> next(kTiles, 0xEE);
        std::vector<std::uint8_t> kept(kTiles, 0xEE);
        const TileBlock block{records.data(), presentInRecords ? nullptr : beside.data(), next.data(),
                              presentInRecords ? kept.data() : nullptr, kTiles};
        const std::size_t changed = ImprovementsChange(entries, mask, choice).ApplyTo(block);

        std::size_t expectedChanged = 0;
        for (std::size_t g = 0; g < kTiles; ++g) {
          const std::uint8_t* record = &records[g * 6];
          const std::uint8_t present = presentInRecords ? record[1] : beside[g];
          const TileRecord tile{record[0], present, {record[2], record[3], record[4], record[5]}};
          const int added = choice == AddOrRemove::Add ? (present | mask) : (present & ~mask);
          const int expected = TileMatches(entries, tile) ? added : present;
          ASSERT_EQ(next[g], expected) << ::testing::PrintToString(entries) << " tile " << g;
          expectedChanged += expected != present;
          if (presentInRecords) {
            ASSERT_EQ(kept[g], record[1]) << "tile " << g;
          }
        }
        EXPECT_EQ(changed, expectedChanged) << ::testing::PrintToString(entries);
        if (!presentInRecords) {
          EXPECT_EQ(kept, std::vector<std::uint8_t>(kTiles, 0xEE)) << "nothing kept";
        }
      }
    }
  }
  EXPECT_EQ(records, recordsBefore) << "the records are only read";
}

}  // namespace
}  // namespace tilewright
