#pragma once

#include <cstddef>
#include <optional>

#include "picture/map_shape.h"

namespace tilewright::picture {

// A tile's place as the game shows it: x + y is even, x runs from 0 to twice the width - 1 and y
// from 0 to the height - 1; tile y * width + x / 2.
struct GameCoordinates {
  int X = 0;
  int Y = 0;
  bool operator==(const GameCoordinates&) const = default;
};

GameCoordinates CoordinatesOf(std::size_t tile, MapShape shape);

// The tile at these coordinates; nothing where x + y is odd or outside the map.
std::optional<std::size_t> TileAt(GameCoordinates at, MapShape shape);

// The tile under pixel (x, y) of a picture laid out at `scale` (LayOut): each tile 2 x scale
// pixels wide and scale high, the odd rows shifted right by half a tile. Nothing under the half
// tile at either end of a row, which lies outside the map, nor outside the picture.
std::optional<std::size_t> TileUnderPixel(int x, int y, MapShape shape, int scale);

}  // namespace tilewright::picture
