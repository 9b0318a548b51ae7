#include "picture/tile_paints.h"

#include <array>

#include "editing/pick_rule.h"
#include "editing/row_names.h"
#include "editing/terrain.h"

namespace tilewright::picture {
namespace {

// Whether a tile with these Improvements holds a city, by the filter's own rule for the City
// Present row, worked out once for every value of the byte.
std::array<bool, 256> HoldsCity() {
  const PickRule city = PickRule::For({ImproveRowNamed("City Present").value()});
  std::array<bool, 256> holds{};
  for (std::size_t value = 0; value < holds.size(); ++value) {
    holds[value] = city.PicksImprovements(static_cast<std::uint8_t>(value));
  }
  return holds;
}

}  // namespace

TilePaints PaintTiles(const ConstMapTiles& tiles, const Layers& layers) {
  TilePaints painted;
  painted.Paints.resize(tiles.size());
  const std::array<bool, 256> holdsCity = layers.Cities ? HoldsCity() : std::array<bool, 256>{};
  // Exactly the tiles that an edit with the same request changes, worked out as the edit does.
  const std::vector<std::uint8_t> next =
      layers.Request != nullptr ? layers.Request->NextOn(tiles).Improvements : std::vector<std::uint8_t>();
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    Paint paint = TerrainPaint(TerrainOf(tile.Terrain));
    if (holdsCity[tile.Improvements]) paint = Paint::City;
    if (!next.empty() && next[g] != tile.Improvements) {
      paint = paint == Paint::City ? Paint::MarkedCity : Paint::Marked;
      ++painted.Marked;
    }
    painted.Paints[g] = paint;
  }
  return painted;
}

}  // namespace tilewright::picture
