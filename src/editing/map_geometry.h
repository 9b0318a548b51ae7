#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tilewright {

// How the game lays a map's tiles out: Height rows of Width tiles, tile g in row g / Width.
struct MapShape {
  int Width = 0;
  int Height = 0;

  bool operator==(const MapShape&) const = default;
};

// The map header's first two words as they stand in the file. The game keeps twice the map's
// width in tiles in the first and its height in the second; the load leaves both alone.
struct ShapeWords {
  std::int16_t DoubleWidth = 0;
  std::int16_t Height = 0;
};

// The words of a map header of 14 bytes (SaveFile::MapHeader).
ShapeWords ShapeWordsOf(std::span<const std::uint8_t> mapHeader);

// The shape the words give, when it holds exactly `tileCount` tiles; nothing otherwise: a
// picture laid out, or an area measured, on a guessed shape would put the tiles in the wrong
// places.
std::optional<MapShape> ShapeOf(ShapeWords words, std::size_t tileCount);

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

}  // namespace tilewright
