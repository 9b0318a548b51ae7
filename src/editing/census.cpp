#include "editing/census.h"

#include <cstdint>
#include <vector>

#include "editing/pick_rule.h"
#include "editing/terrain.h"

namespace tilewright {
namespace {

// How many tiles have each terrain value, each Improvements value, and each owner value.
using ByTerrain = std::array<std::size_t, 16>;
using ByImprovements = std::array<std::size_t, 256>;
using ByOwner = std::array<std::size_t, 16>;

constexpr std::size_t kOceanRow = 10;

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

// The rules of the terrain rows, each alone, and of all of them together: worked out once for a
// map and all its landmasses.
struct TerrainRules {
  TerrainRules() {
    std::vector<int> every;
    for (int row = 0; row < kTerrainRows; ++row) {
      Rows[static_cast<std::size_t>(row)] = PickRule::For({row});
      every.push_back(row);
    }
    Every = PickRule::For(every);
  }

  TerrainCounts Count(const ByTerrain& byTerrain, std::size_t tiles) const {
    TerrainCounts counts;
    for (std::size_t row = 0; row < Rows.size(); ++row) counts.Terrain[row] = PickedByTerrain(Rows[row], byTerrain);
    counts.OtherTerrain = tiles - PickedByTerrain(Every, byTerrain);
    return counts;
  }

  std::array<PickRule, kTerrainRows> Rows;
  PickRule Every;
};

}  // namespace

LandOrWater LandmassCensus::Kind() const {
  const std::size_t ocean = ByTerrain.Terrain[kOceanRow];
  if (ocean == Tiles) return LandOrWater::Water;
  if (ocean == 0) return LandOrWater::Land;
  return LandOrWater::Both;
}

MapCensus TakeCensus(const ConstMapTiles& tiles) {
  // The one pass: the terrain is counted per landmass, and the map's is their sum. Counters of 32
  // bits (a map holds at most 32767 tiles) keep the table small enough for the fastest cache.
  std::array<std::array<std::uint32_t, 16>, kLargestLandmass + 1> byLandmass{};
  ByImprovements byImprovements{};
  ByOwner byOwner{};
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    ++byLandmass[static_cast<std::size_t>(LandmassOf(tile))][TerrainOf(tile.Terrain)];
    ++byImprovements[tile.Improvements];
    ++byOwner[static_cast<std::size_t>(OwnerOf(tile))];
  }

  const TerrainRules rules;
  MapCensus census;
  ByTerrain byTerrain{};
  for (std::size_t landmass = 0; landmass < byLandmass.size(); ++landmass) {
    ByTerrain landmassTerrain{};
    std::size_t landmassTiles = 0;
    for (std::size_t terrain = 0; terrain < byTerrain.size(); ++terrain) {
      landmassTerrain[terrain] = byLandmass[landmass][terrain];
      byTerrain[terrain] += landmassTerrain[terrain];
      landmassTiles += landmassTerrain[terrain];
    }
    if (landmassTiles == 0) continue;
    census.Landmasses.push_back({static_cast<int>(landmass), landmassTiles, rules.Count(landmassTerrain, landmassTiles)});
  }
  const TerrainCounts terrain = rules.Count(byTerrain, tiles.size());
  census.Terrain = terrain.Terrain;
  census.OtherTerrain = terrain.OtherTerrain;
  for (int row = 0; row < kApplyRowCount; ++row) {
    census.Holding[static_cast<std::size_t>(row)] =
        PickedByImprovements(PickRule::For({kFirstImprovementFilterRow + row}), byImprovements);
  }
  for (std::size_t owner = 0; owner < byOwner.size(); ++owner) {
    if (owner < census.Owners.size()) {
      census.Owners[owner] = byOwner[owner];
    } else if (owner == static_cast<std::size_t>(kNoOwner)) {
      census.NoOwner = byOwner[owner];
    } else {
      census.OtherOwner += byOwner[owner];
    }
  }
  return census;
}

}  // namespace tilewright
