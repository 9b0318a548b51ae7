#include "picture/tile_under_pixel.h"

namespace tilewright::picture {

std::optional<std::size_t> TileUnderPixel(int x, int y, MapShape shape, int scale) {
  if (scale < 1 || x < 0 || y < 0) return std::nullopt;
  const int row = y / scale;
  // In half tiles from the picture's left edge: an odd row starts half a tile in.
  const int half = x / scale - row % 2;
  if (row >= shape.Height || half < 0) return std::nullopt;
  return TileAt({half - half % 2 + row % 2, row}, shape);
}

}  // namespace tilewright::picture
