// The tile filter against expectations spelled out here, from what each row of the lists stands
// for, never from the program's own row table: a wrong entry in that table must fail these tests.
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

// What a row of lstImprove picks, written out: rows 0 to 10 the tiles whose byte 0 holds that
// terrain in its low four bits, rows 11 to 21 the tiles that hold every one of the row's bits.
struct RowMeaning {
  int Row;
  int Terrain;        // -1: the row is no terrain
  std::uint8_t Bits;  // 0: the row names no bits

  bool Picks(std::uint8_t byte0, std::uint8_t improvements) const {
    if (Terrain >= 0) return (byte0 & 0x0F) == Terrain;
    return Bits != 0 && (improvements & Bits) == Bits;
  }
};

const RowMeaning kRowMeanings[] = {
    {0, 0, 0},  {1, 1, 0},  {2, 2, 0},  {3, 3, 0},   {4, 4, 0},   {5, 5, 0},
    {6, 6, 0},  {7, 7, 0},  {8, 8, 0},  {9, 9, 0},   {10, 10, 0},                 // Desert to Ocean
    {11, -1, 0x01}, {12, -1, 0x02}, {13, -1, 0x04}, {14, -1, 0x08},               // Unit, City, Irrigation, Mining
    {15, -1, 0x10}, {16, -1, 0x20}, {17, -1, 0x40}, {18, -1, 0x80},               // Road, Railroad, Fortress, Pollution
    {19, -1, 0x0C}, {20, -1, 0x42}, {21, -1, 0x82},                               // Farmland, Airbase, Transporter
    {-1, -1, 0},    {22, -1, 0},    {40, -1, 0},                                  // no such row: nothing
};

// Every pairing of byte 0 and Improvements, one tile each: tile v has byte 0 of v / 256 and
// Improvements of v % 256; the other bytes are random.
std::vector<std::uint8_t> EveryTile() {
  std::mt19937 random(5);
  std::vector<std::uint8_t> records(256 * 256 * 6);
  for (std::uint8_t& byte : records) byte = static_cast<std::uint8_t>(random());
  for (std::size_t v = 0; v < 256 * 256; ++v) {
    records[v * 6] = static_cast<std::uint8_t>(v / 256);
    records[v * 6 + 1] = static_cast<std::uint8_t>(v % 256);
  }
  return records;
}

// What a change does to the first `tiles` of `records` both ways Apply runs it: with the present
// Improvements in the records (Next, and Kept, the values before), and, once a map has been
// changed, with them beside the records, whose byte 1 then holds what is on disk (NextBeside).
struct ChangedBothWays {
  std::vector<std::uint8_t> Next, Kept, NextBeside;
  std::size_t Changed = 0, ChangedBeside = 0;
};

ChangedBothWays ChangeBothWays(const ImprovementsChange& change, const std::vector<std::uint8_t>& records,
                               std::size_t tiles, std::uint8_t onDiskSalt) {
  ChangedBothWays result{std::vector<std::uint8_t>(tiles), std::vector<std::uint8_t>(tiles),
                         std::vector<std::uint8_t>(tiles)};
  result.Changed =
      change.ApplyTo(TileBlock{records.data(), nullptr, result.Next.data(), result.Kept.data(), tiles});
  std::vector<std::uint8_t> onDisk = records;
  std::vector<std::uint8_t> beside(tiles);
  for (std::size_t v = 0; v < tiles; ++v) {
    beside[v] = records[v * 6 + 1];
    onDisk[v * 6 + 1] ^= onDiskSalt;
  }
  result.ChangedBeside =
      change.ApplyTo(TileBlock{onDisk.data(), beside.data(), result.NextBeside.data(), nullptr, tiles});
  return result;
}

// The picking rule has one source and is used one tile at a time (the filter, the preview and the
// census) and sixteen at a time (Apply): every form must pick what each row stands for, for every
// byte 0 and every Improvements value.
TEST(ImprovementsChangeTest, EachRowPicksWhatItStandsForOnEveryTileEveryWay) {
  const std::vector<std::uint8_t> records = EveryTile();
  constexpr std::size_t kTiles = 256 * 256;
  for (const RowMeaning& row : kRowMeanings) {
    for (const auto& [choice, mask] : {std::pair{AddOrRemove::Add, 0x5A}, std::pair{AddOrRemove::Remove, 0xC3}}) {
      const ImprovementsChange change({row.Row}, static_cast<std::uint8_t>(mask), choice);
      const ChangedBothWays done = ChangeBothWays(change, records, kTiles, 0xA5);

      std::size_t expectedChanged = 0;
      for (std::size_t v = 0; v < kTiles; ++v) {
        const auto byte0 = static_cast<std::uint8_t>(v / 256);
        const auto improvements = static_cast<std::uint8_t>(v % 256);
        const bool picked = row.Picks(byte0, improvements);
        const int after = !picked ? improvements
                          : choice == AddOrRemove::Add ? (improvements | mask)
                                                       : (improvements & ~mask);
        expectedChanged += after != improvements;
        const auto where = [&] {
          return "row " + std::to_string(row.Row) + ", byte 0 " + std::to_string(byte0) + ", Improvements " +
                 std::to_string(improvements);
        };
        ASSERT_EQ(TileMatches({row.Row}, Tile(byte0, improvements)), picked) << where();
        ASSERT_EQ(change(v, byte0, improvements), after) << where();
        ASSERT_EQ(done.Next[v], after) << where() << ", many at a time";
        ASSERT_EQ(done.Kept[v], improvements) << where() << ", kept";
        ASSERT_EQ(done.NextBeside[v], after) << where() << ", many at a time, present values beside the records";
      }
      EXPECT_EQ(done.Changed, expectedChanged) << "row " << row.Row;
      EXPECT_EQ(done.ChangedBeside, expectedChanged) << "row " << row.Row;
    }
  }
}

// Lists of several rows, changed many tiles at a time: a tile is picked when one of the rows the
// scan examines picks it. `Examined` spells out those rows. The block ends 7 tiles after a
// multiple of 16, so that the last tiles go one at a time.
TEST(ImprovementsChangeTest, AListPicksWhatTheRowsItExaminesPick) {
  struct Case {
    std::vector<int> Entries;
    std::vector<int> Examined;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {{13, 19}, {13, 19}},
      {{4, 15, 16, 20, 21}, {4, 15, 16, 20, 21}},
      {{2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
      {{19, 19, 20, 20, 21, 21}, {19, 20, 21}},
      {{3, 22, 21}, {3}},   // the scan ends at a row past the last
      {{19, 13}, {19}},     // not ascending: the second pass has no test for 13
      {{-3, 14}, {14}},
      {{}, {}},
  };
  const std::vector<std::uint8_t> records = EveryTile();
  constexpr std::size_t kTiles = 256 * 256 - 9;
  const std::uint8_t mask = 0x96;
  for (const Case& c : cases) {
    const auto picked = [&](std::uint8_t byte0, std::uint8_t improvements) {
      for (const RowMeaning& row : kRowMeanings) {
        for (int examined : c.Examined) {
          if (row.Row == examined && row.Picks(byte0, improvements)) return true;
        }
      }
      return false;
    };
    const ChangedBothWays done =
        ChangeBothWays(ImprovementsChange(c.Entries, mask, AddOrRemove::Remove), records, kTiles, 0x3C);
    for (std::size_t v = 0; v < kTiles; ++v) {
      const auto byte0 = static_cast<std::uint8_t>(v / 256);
      const auto improvements = static_cast<std::uint8_t>(v % 256);
      const int after = picked(byte0, improvements) ? (improvements & ~mask) : improvements;
      const auto where = [&] {
        return ::testing::PrintToString(c.Entries) + " byte 0 " + std::to_string(byte0) + " Improvements " +
               std::to_string(improvements);
      };
      ASSERT_EQ(done.Next[v], after) << where();
      ASSERT_EQ(done.Kept[v], improvements) << where();
      ASSERT_EQ(done.NextBeside[v], after) << where() << ", present values beside the records";
    }
  }
}

}  // namespace
}  // namespace tilewright
