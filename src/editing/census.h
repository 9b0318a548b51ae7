#pragma once

#include <array>
#include <cstddef>

#include "editing/improvement_rows.h"
#include "savefile/map_data.h"

namespace tilewright {

// What one map holds, counted row by row of the two lists: each count is the number of tiles
// that a filter of that row alone picks. The picking rule does the counting, so a census and
// Apply never disagree on which tiles a row means.
struct MapCensus {
  // Tiles of each terrain (lstImprove rows 0 to 10).
  std::array<std::size_t, kTerrainRows> Terrain{};
  // Tiles whose terrain is none of the eleven.
  std::size_t OtherTerrain = 0;
  // Tiles holding each improvement (lstApply row r, that is lstImprove row 11 + r): every bit of
  // it, so a tile holds Farmland only with both Irrigation and Mining.
  std::array<std::size_t, kApplyRowCount> Holding{};

  bool operator==(const MapCensus&) const = default;
};

// One pass over the map's tiles.
MapCensus TakeCensus(const ConstMapTiles& tiles);

}  // namespace tilewright
