#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tilewright::picture {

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
// picture laid out on a guessed shape would show the tiles in the wrong places.
std::optional<MapShape> ShapeOf(ShapeWords words, std::size_t tileCount);

}  // namespace tilewright::picture
