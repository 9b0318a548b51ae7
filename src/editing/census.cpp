#include "editing/census.h"

#include <cstdint>
#include <vector>

#include "editing/tile_filter.h"

namespace tilewright {
namespace {

using Histogram = std::array<std::size_t, 256>;

// A filter row tests either byte 0 or Improvements, never both (see ImprovementsChange), so
// the tiles it picks are counted from how often each value of the byte it tests occurs.
// Byte 0 of 15 names no terrain and Improvements of 0 hold no improvement, so the other byte
// of the probe tile never adds a match.
std::size_t PickedByTerrain(const std::vector<int>& rows, const Histogram& byByte0) {
  std::size_t picked = 0;
  for (std::size_t byte0 = 0; byte0 < byByte0.size(); ++byte0) {
    if (byByte0[byte0] != 0 && TileMatches(rows, TileRecord{static_cast<std::uint8_t>(byte0), 0, {}})) {
      picked += byByte0[byte0];
    }
  }
  return picked;
}

std::size_t PickedByImprovements(const std::vector<int>& rows, const Histogram& byImprovements) {
  constexpr std::uint8_t kNoTerrain = 0x0F;
  std::size_t picked = 0;
  for (std::size_t value = 0; value < byImprovements.size(); ++value) {
    if (byImprovements[value] != 0 &&
        TileMatches(rows, TileRecord{kNoTerrain, static_cast<std::uint8_t>(value), {}})) {
      picked += byImprovements[value];
    }
  }
  return picked;
}

}  // namespace

MapCensus TakeCensus(const ConstMapTiles& tiles) {
  Histogram byByte0{};
  Histogram byImprovements{};
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    ++byByte0[tile.Terrain];
    ++byImprovements[tile.Improvements];
  }

  MapCensus census;
  std::vector<int> everyTerrain;
  for (int row = 0; row < kTerrainRows; ++row) {
    census.Terrain[static_cast<std::size_t>(row)] = PickedByTerrain({row}, byByte0);
    everyTerrain.push_back(row);
  }
  census.OtherTerrain = tiles.size() - PickedByTerrain(everyTerrain, byByte0);
  for (int row = 0; row < kApplyRowCount; ++row) {
    census.Holding[static_cast<std::size_t>(row)] =
        PickedByImprovements({kFirstImprovementFilterRow + row}, byImprovements);
  }
  return census;
}

}  // namespace tilewright
