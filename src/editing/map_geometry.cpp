/*
 * Reads a map's shape from its header words and converts between tile indexes and the game's
 * staggered coordinates. In those coordinates a row's tiles sit on every other x, shifted by one
 * on odd rows.
 */
#include "editing/map_geometry.h"

namespace tilewright {

ShapeWords ShapeWordsOf(std::span<const std::uint8_t> mapHeader) {
  if (mapHeader.size() < 4) return {};
  const auto word = [&](std::size_t at) {
    // The two bytes are read low byte first and then taken as signed, so bytes FF FF give -1,
    // which ShapeOf rejects.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(mapHeader[at] | (mapHeader[at + 1] << 8)));
  };
  return ShapeWords{word(0), word(2)};
}

std::optional<MapShape> ShapeOf(ShapeWords words, std::size_t tileCount) {
  if (words.DoubleWidth <= 0 || words.DoubleWidth % 2 != 0 || words.Height <= 0) return std::nullopt;
  const MapShape shape{words.DoubleWidth / 2, words.Height};
  if (static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(shape.Height) != tileCount) return std::nullopt;
  return shape;
}

GameCoordinates CoordinatesOf(std::size_t tile, MapShape shape) {
  const auto width = static_cast<std::size_t>(shape.Width);
  const int y = static_cast<int>(tile / width);
  // Odd rows shift by one: with width 40, tile 45 lies in row 1 at x = 2 * 5 + 1 = 11.
  const int x = 2 * static_cast<int>(tile % width) + y % 2;
  return {x, y};
}

std::optional<std::size_t> TileAt(GameCoordinates at, MapShape shape) {
  if (at.Y < 0 || at.Y >= shape.Height || at.X < 0 || at.X >= 2 * shape.Width || (at.X + at.Y) % 2 != 0) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(at.Y) * static_cast<std::size_t>(shape.Width) + static_cast<std::size_t>(at.X / 2);
}

}  // namespace tilewright
