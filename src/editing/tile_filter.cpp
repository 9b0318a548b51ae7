#include "editing/tile_filter.h"

#include <algorithm>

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

namespace {

// The entries TileMatches examines when none of them matches. It stops early only at a match, so
// a tile matches exactly when one of these entries matches it on its own.
std::vector<int> ExaminedEntries(const std::vector<int>& entries) {
  std::vector<int> examined;
  std::size_t at = 0;
  for (; at < entries.size() && entries[at] <= kLastSingleBitRow; ++at) examined.push_back(entries[at]);
  for (; at < entries.size() && entries[at] <= kLastCombinedBitsRow; ++at) {
    if (entries[at] > kLastSingleBitRow) examined.push_back(entries[at]);
  }
  return examined;
}

PickRule RuleFor(const std::vector<int>& improveEntries, std::uint8_t mask, AddOrRemove choice) {
  PickRule rule;
  for (const int entry : ExaminedEntries(improveEntries)) {
    if (entry < 0) continue;
    if (entry < kTerrainRows) {
      rule.PickedTerrains[static_cast<std::size_t>(entry)] = 0xFF;
    } else if (entry <= kLastSingleBitRow) {
      rule.SingleBits = static_cast<std::uint8_t>(rule.SingleBits | ApplyRowBits(entry - kFirstImprovementFilterRow));
    } else {
      const std::uint8_t bits = ApplyRowBits(entry - kFirstImprovementFilterRow);
      const auto known = rule.BothBits.begin() + static_cast<std::ptrdiff_t>(rule.BothBitsCount);
      if (std::find(rule.BothBits.begin(), known, bits) == known) rule.BothBits[rule.BothBitsCount++] = bits;
    }
  }
  if (choice == AddOrRemove::Add) {
    rule.OrMask = mask;
  } else {
    rule.AndMask = static_cast<std::uint8_t>(~mask);
  }
  return rule;
}

bool Picks(const PickRule& rule, std::uint8_t terrain, std::uint8_t improvements) {
  if (rule.PickedTerrains[terrain] != 0 || (improvements & rule.SingleBits) != 0) return true;
  for (std::size_t i = 0; i < rule.BothBitsCount; ++i) {
    if ((improvements & rule.BothBits[i]) == rule.BothBits[i]) return true;
  }
  return false;
}

}  // namespace

ImprovementsChange::ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask,
                                       AddOrRemove choice)
    : rule_(RuleFor(improveEntries, mask, choice)) {}

std::uint8_t ImprovementsChange::operator()(std::uint8_t byte0, std::uint8_t improvements) const {
  if (!Picks(rule_, static_cast<std::uint8_t>(byte0 & 0x0F), improvements)) return improvements;
  return static_cast<std::uint8_t>((improvements | rule_.OrMask) & rule_.AndMask);
}

std::size_t ImprovementsChange::ApplyTo(const TileBlock& block) const {
  std::size_t changed = 0;
  for (std::size_t tile = ChangeManyAtOnce(rule_, block, changed); tile < block.Count; ++tile) {
    const std::uint8_t* record = block.Records + tile * kTileRecordSize;
    const std::uint8_t present = block.Present != nullptr ? block.Present[tile] : record[1];
    if (block.Kept != nullptr) block.Kept[tile] = present;
    const std::uint8_t next = (*this)(record[0], present);
    changed += next != present;
    block.Next[tile] = next;
  }
  return changed;
}

}  // namespace tilewright
