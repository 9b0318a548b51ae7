#pragma once

#include <cstddef>
#include <optional>

#include "editing/map_geometry.h"

namespace tilewright::picture {

// The tile under pixel (x, y) of a picture laid out at `scale` (LayOut): each tile 2 x scale
// pixels wide and scale high, the odd rows shifted right by half a tile. Nothing under the half
// tile at either end of a row, which lies outside the map, nor outside the picture.
std::optional<std::size_t> TileUnderPixel(int x, int y, MapShape shape, int scale);

}  // namespace tilewright::picture
