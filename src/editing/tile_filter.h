#pragma once

#include <cstdint>
#include <vector>

#include "savefile/map_data.h"

namespace tilewright {

// The bits named by the entries of an ApplyList (lstApply rows), from 0 to 255.
std::int16_t ImprovementMask(const std::vector<int>& entries);

// Whether a tile is one of the kinds named by the entries of an ImproveList (lstImprove rows,
// ascending). A terrain row matches the tile's terrain; an improvement row matches when the
// tile holds all of that row's bits. The empty list matches no tile.
bool TileMatches(const std::vector<int>& entries, const TileRecord& tile);

}  // namespace tilewright
