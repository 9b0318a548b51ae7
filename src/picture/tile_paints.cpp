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

// The paint of a tile by its byte 0, worked out once for every value of the byte.
std::array<Paint, 256> PaintOfByte0() {
  std::array<Paint, 256> paints{};
  for (std::size_t value = 0; value < paints.size(); ++value) {
    paints[value] = TerrainPaint(TerrainOf(static_cast<std::uint8_t>(value)));
  }
  return paints;
}

}  // namespace

TilePaints PaintTiles(const ConstMapTiles& tiles, const Layers& layers) {
  TilePaints painted;
  painted.Paints.resize(tiles.size());
  // The map window paints the tiles anew at every change of the request: the tables are made once.
  static const std::array<bool, 256> kHoldsCity = HoldsCity();
  static const std::array<Paint, 256> kPaintOfByte0 = PaintOfByte0();
  static const std::array<bool, 256> kNoCity{};
  const std::array<bool, 256>& holdsCity = layers.Cities ? kHoldsCity : kNoCity;
  // Exactly the tiles that an edit with the same request changes, worked out as the edit does.
  const std::vector<std::uint8_t> next =
      layers.Request != nullptr ? layers.Request->NextOn(tiles).Improvements : std::vector<std::uint8_t>();
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    Paint paint = kPaintOfByte0[tile.Terrain];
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
