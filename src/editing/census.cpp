#include "editing/census.h"

#include <cstdint>
#include <vector>

#include "editing/pick_rule.h"
#include "editing/terrain.h"

namespace tilewright {
namespace {

// How many tiles have each terrain value, and each Improvements value.
using ByTerrain = std::array<std::size_t, 16>;
using ByImprovements = std::array<std::size_t, 256>;

// A row tests either the terrain or the Improvements of a tile, never both, so the tiles it picks
// are counted from how often each value of what it tests occurs.
std::size_t PickedByTerrain(const PickRule& rule, const ByTerrain& byTerrain) {
  std::size_t picked = 0;
  for (std::size_t terrain = 0; terrain < byTerrain.size(); ++terrain) {
    if (rule.PicksTerrain(static_cast<std::uint8_t>(terrain))) picked += byTerrain[terrain];
  }
  return picked;
}

std::size_t PickedByImprovements(const PickRule& rule, const ByImprovements& byImprovements) {
  std::size_t picked = 0;
  for (std::size_t value = 0; value < byImprovements.size(); ++value) {
    if (rule.PicksImprovements(static_cast<std::uint8_t>(value))) picked += byImprovements[value];
  }
  return picked;
}

}  // namespace

MapCensus TakeCensus(const ConstMapTiles& tiles) {
  ByTerrain byTerrain{};
  ByImprovements byImprovements{};
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    ++byTerrain[TerrainOf(tile.Terrain)];
    ++byImprovements[tile.Improvements];
  }

  MapCensus census;
  std::vector<int> everyTerrain;
  for (int row = 0; row < kTerrainRows; ++row) {
    census.Terrain[static_cast<std::size_t>(row)] = PickedByTerrain(PickRule::For({row}), byTerrain);
    everyTerrain.push_back(row);
  }
  census.OtherTerrain = tiles.size() - PickedByTerrain(PickRule::For(everyTerrain), byTerrain);
  for (int row = 0; row < kApplyRowCount; ++row) {
    census.Holding[static_cast<std::size_t>(row)] =
        PickedByImprovements(PickRule::For({kFirstImprovementFilterRow + row}), byImprovements);
  }
  return census;
}

}  // namespace tilewright
