#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "editing/improvement_rows.h"
#include "editing/tile_limits.h"
#include "savefile/map_data.h"

namespace tilewright {

// Tiles of each terrain (lstImprove rows 0 to 10), and tiles whose terrain is none of the eleven.
struct TerrainCounts {
  std::array<std::size_t, kTerrainRows> Terrain{};
  std::size_t OtherTerrain = 0;

  bool operator==(const TerrainCounts&) const = default;
};

// Whether a landmass is land or water. The game numbers continents, islands and bodies of water
// alike; a number whose tiles are partly Ocean and partly not is told as such.
enum class LandOrWater { Land, Water, Both };

// The tiles of one landmass number (byte 3 of a tile) on a map.
struct LandmassCensus {
  int Number = 0;
  std::size_t Tiles = 0;
  TerrainCounts ByTerrain;

  // Water when every tile of it is Ocean, land when none is.
  LandOrWater Kind() const;
  bool operator==(const LandmassCensus&) const = default;
};

// What one map holds, counted row by row of the two lists: each count is the number of tiles
// that a filter of that row alone picks. The picking rule does the counting, so a census and
// Apply never disagree on which tiles a row means. Beside them, what a request's limits are
// given in: the tiles each civilization owns and each landmass.
struct MapCensus {
  // Tiles of each terrain (lstImprove rows 0 to 10).
  std::array<std::size_t, kTerrainRows> Terrain{};
  // Tiles whose terrain is none of the eleven.
  std::size_t OtherTerrain = 0;
  // Tiles holding each improvement (lstApply row r, that is lstImprove row 11 + r): every bit of
  // it, so a tile holds Farmland only with both Irrigation and Mining.
  std::array<std::size_t, kApplyRowCount> Holding{};
  // Tiles owned by each civilization, 0 to 7; by none (kNoOwner); and with an owner value of 8
  // to 14, which names no civilization.
  std::array<std::size_t, kLargestCivilization + 1> Owners{};
  std::size_t NoOwner = 0;
  std::size_t OtherOwner = 0;
  // Every landmass number that tiles of the map carry, ascending.
  std::vector<LandmassCensus> Landmasses;

  bool operator==(const MapCensus&) const = default;
};

// One pass over the map's tiles.
MapCensus TakeCensus(const ConstMapTiles& tiles);

}  // namespace tilewright
