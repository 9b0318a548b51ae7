#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editing/map_settings.h"
#include "savefile/map_data.h"

namespace tilewright {

// The bits named by the entries of an ApplyList (lstApply rows).
std::uint8_t ImprovementMask(const std::vector<int>& entries);

// Whether a tile is one of the kinds named by the entries of an ImproveList (lstImprove rows,
// ascending). A terrain row matches the tile's terrain; an improvement row matches when the
// tile holds all of that row's bits. The empty list matches no tile.
bool TileMatches(const std::vector<int>& entries, const TileRecord& tile);

// What one request does to a tile's Improvements, answered ahead of time for every terrain and
// every Improvements value, so that a map of 32767 tiles costs one look-up per tile. A tile is
// picked when one of the entries matches it, and each entry tests either the terrain bits of
// byte 0 or Improvements, never both; so the answer for a tile is the answer for its terrain
// alone or for its Improvements alone, and 16 + 256 calls of TileMatches fill the table.
class ImprovementsChange {
 public:
  ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask, AddOrRemove choice);

  std::uint8_t operator()(std::uint8_t byte0, std::uint8_t improvements) const {
    return table_[(static_cast<std::size_t>(byte0 & 0x0F) << 8) | improvements];
  }

 private:
  std::array<std::uint8_t, 16 * 256> table_{};
};

}  // namespace tilewright
