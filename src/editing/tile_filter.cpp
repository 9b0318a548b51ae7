#include "editing/tile_filter.h"

#include "editing/improvement_rows.h"

namespace tilewright {
namespace {

constexpr int kLastSingleBitRow = kFirstImprovementFilterRow + 7;   // 18, "Pollution"
constexpr int kLastCombinedBitsRow = kFirstImprovementFilterRow + kTransporterApplyRow;  // 21

// Terrain is the low four bits of byte 0; the high bits carry river and resource flags.
constexpr std::uint8_t kTerrainBits = 0x0F;

bool EntryMatches(int entry, const TileRecord& tile) {
  if (entry < 0) return false;
  if (entry < kTerrainRows) return (tile.Terrain & kTerrainBits) == entry;
  const std::uint8_t bits = ApplyRowBits(entry - kFirstImprovementFilterRow);
  return bits != 0 && (tile.Improvements & bits) == bits;
}

}  // namespace

std::uint8_t ImprovementMask(const std::vector<int>& entries) {
  std::uint8_t mask = 0;
  for (int entry : entries) mask = static_cast<std::uint8_t>(mask | ApplyRowBits(entry));
  return mask;
}

bool TileMatches(const std::vector<int>& entries, const TileRecord& tile) {
  bool result = false;
  std::size_t at = 0;
  // First pass: terrains and single bits, up to the first combined-bits row.
  for (; !result && at < entries.size(); ++at) {
    if (entries[at] > kLastSingleBitRow) break;
    result = EntryMatches(entries[at], tile);
  }
  // Second pass: the rows that stand for two bits at once.
  for (; !result && at < entries.size(); ++at) {
    if (entries[at] > kLastCombinedBitsRow) break;
    if (entries[at] > kLastSingleBitRow) result = EntryMatches(entries[at], tile);
  }
  return result;
}

ImprovementsChange::ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask,
                                       AddOrRemove choice) {
  // Improvements 0 holds no bit, so no improvement entry matches it; terrain value 15 is no
  // terrain row, so no terrain entry matches it.
  constexpr std::uint8_t kNoImprovements = 0;
  constexpr std::uint8_t kNoTerrain = 0x0F;
  std::array<bool, 16> byTerrain{};
  for (std::uint8_t terrain = 0; terrain < 16; ++terrain) {
    byTerrain[terrain] = TileMatches(improveEntries, TileRecord{terrain, kNoImprovements, {}});
  }
  for (int value = 0; value < 256; ++value) {
    const auto improvements = static_cast<std::uint8_t>(value);
    const bool byImprovements = TileMatches(improveEntries, TileRecord{kNoTerrain, improvements, {}});
    const auto changed = static_cast<std::uint8_t>(choice == AddOrRemove::Add ? improvements | mask
                                                                                 : improvements & ~mask);
    for (std::size_t terrain = 0; terrain < 16; ++terrain) {
      table_[(terrain << 8) | improvements] = byTerrain[terrain] || byImprovements ? changed : improvements;
    }
  }
}

}  // namespace tilewright
