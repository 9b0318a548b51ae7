#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editing/map_request.h"
#include "editing/pick_rule.h"
#include "savefile/map_data.h"

namespace tilewright {

// The bits named by the entries of an ApplyList (lstApply rows).
std::uint8_t ImprovementMask(const std::vector<int>& entries);

// Whether a tile is one of the kinds named by the entries of an ImproveList (lstImprove rows,
// ascending). A terrain row matches the tile's terrain; an improvement row matches when the
// tile holds all of that row's bits. The empty list matches no tile. The rule is PickRule's.
bool TileMatches(const std::vector<int>& entries, const TileRecord& tile);

// What one request does to a tile's Improvements: the tiles its ImproveList picks get the bits
// of the mask added or removed. Worked out once per request, then applied to one tile or to a
// whole map at a time.
class ImprovementsChange {
 public:
  ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask, AddOrRemove choice);

  // The Improvements of a tile with this byte 0 and these Improvements after the change.
  std::uint8_t operator()(std::uint8_t byte0, std::uint8_t improvements) const;

  // Changes every tile of `block`, many at a time where the processor allows; returns how many
  // tiles changed.
  std::size_t ApplyTo(const TileBlock& block) const;

 private:
  PickRule rule_;
  ImprovementsEdit edit_;
};

}  // namespace tilewright
