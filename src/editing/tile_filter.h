#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editing/map_settings.h"
#include "editing/pick_rule.h"
#include "savefile/map_data.h"

namespace tilewright {

// The bits named by the entries of an ApplyList (lstApply rows).
std::uint8_t ImprovementMask(const std::vector<int>& entries);

// Whether a tile is one of the kinds named by the entries of an ImproveList (lstImprove rows,
// ascending). A terrain row matches the tile's terrain; an improvement row matches when the
// tile holds all of that row's bits. The empty list matches no tile.
bool TileMatches(const std::vector<int>& entries, const TileRecord& tile);

// What one request does to a tile's Improvements. A tile is picked when one of the entries
// matches it, and each entry tests either the terrain bits of byte 0 or Improvements, never both;
// so the request becomes a PickRule (which terrains, which bits), worked out once, which sixteen
// tiles can be tested against at once.
class ImprovementsChange {
 public:
  ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask, AddOrRemove choice);

  std::uint8_t operator()(std::uint8_t byte0, std::uint8_t improvements) const;

  // Changes every tile of `block`, many at a time where the processor allows; returns how many
  // tiles changed.
  std::size_t ApplyTo(const TileBlock& block) const;

 private:
  PickRule rule_;
};

}  // namespace tilewright
