/*
 * Converts between tile indices, the game's coordinates and picture pixels; TileUnderPixel reduces
 * a pixel to coordinates and leaves the bounds and parity checks to TileAt.
 */
#include "picture/map_coordinates.h"

namespace tilewright::picture {

GameCoordinates CoordinatesOf(std::size_t tile, MapShape shape) {
  const auto width = static_cast<std::size_t>(shape.Width);
  const int y = static_cast<int>(tile / width);
  const int x = 2 * static_cast<int>(tile % width) + y % 2;
  return {x, y};
}

std::optional<std::size_t> TileAt(GameCoordinates at, MapShape shape) {
  if (at.Y < 0 || at.Y >= shape.Height || at.X < 0 || at.X >= 2 * shape.Width || (at.X + at.Y) % 2 != 0) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(at.Y) * static_cast<std::size_t>(shape.Width) + static_cast<std::size_t>(at.X / 2);
}

std::optional<std::size_t> TileUnderPixel(int x, int y, MapShape shape, int scale) {
  if (scale < 1 || x < 0 || y < 0) return std::nullopt;
  const int row = y / scale;
  // In half tiles from the picture's left edge: an odd row starts half a tile in.
  const int half = x / scale - row % 2;
  // A negative half is the half tile before an odd row's first tile; the half tile after an even
  // row's last gives x of twice the width, which TileAt rejects.
  if (row >= shape.Height || half < 0) return std::nullopt;
  // At scale 2 on a map 4 wide, pixel (5, 2) is row 1 and half 1, rounded down to 0 and shifted to
  // x 1: tile 4.
  return TileAt({half - half % 2 + row % 2, row}, shape);
}

}  // namespace tilewright::picture
