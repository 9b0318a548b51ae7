#include "editing/tile_limits.h"

#include <array>

namespace tilewright {

bool HasRiver(const TileRecord& tile) { return (tile.Terrain & 0x80) != 0; }

int LandmassOf(const TileRecord& tile) { return tile.Rest[1]; }

int OwnerOf(const TileRecord& tile) { return tile.Rest[3] >> 4; }

bool MapArea::Contains(GameCoordinates at) const {
  if (at.Y < TopLeft.Y || at.Y > BottomRight.Y) return false;
  if (TopLeft.X <= BottomRight.X) return at.X >= TopLeft.X && at.X <= BottomRight.X;
  return at.X >= TopLeft.X || at.X <= BottomRight.X;  // across the map's edge
}

std::vector<std::uint8_t> TilesWithin(const TileLimits& limits, const ConstMapTiles& tiles,
                                      std::optional<MapShape> shape) {
  // Which values of a byte meet a limit of several values, looked up rather than searched.
  const auto accepted = [](const std::vector<int>& values, auto& table) {
    table.fill(values.empty());
    for (const int value : values) {
      if (value >= 0 && static_cast<std::size_t>(value) < table.size()) table[static_cast<std::size_t>(value)] = true;
    }
  };
  std::array<bool, 16> owners{};
  accepted(limits.Owners, owners);
  std::array<bool, 256> landmasses{};
  accepted(limits.Landmasses, landmasses);

  std::vector<std::uint8_t> within(tiles.size(), 0);
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    bool met = owners[static_cast<std::size_t>(OwnerOf(tile))] && landmasses[static_cast<std::size_t>(LandmassOf(tile))];
    if (met && limits.River) met = HasRiver(tile) == *limits.River;
    if (met && limits.Area) met = shape && limits.Area->Contains(CoordinatesOf(g, *shape));
    within[g] = met ? 0xFF : 0;
  }
  return within;
}

}  // namespace tilewright
