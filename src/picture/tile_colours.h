#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "messages/picture_legend.h"

namespace tilewright::picture {

// What one tile of a picture shows, and the half tile at either end of a row that lies outside
// the map. The terrains come first, in the order of their rows in lstImprove.
enum class Paint : std::uint8_t {
  Desert,
  Plains,
  Grassland,
  Forest,
  Hills,
  Mountains,
  Tundra,
  Glacier,
  Swamp,
  Jungle,
  Ocean,
  OtherTerrain,  // a terrain value of 11 to 15, which names no terrain
  City,          // a tile holding City Present, when cities are asked for
  Marked,        // a tile the request would change
  OffMap,
  // A tile the request would change that holds a city, when cities are asked for: both show, the
  // tile in Marked's colour with a mark in City's in its middle (LayOut draws it).
  MarkedCity,
};
// The paints with a colour of their own, each an entry of a picture's palette: all but MarkedCity.
inline constexpr std::size_t kColouredPaints = static_cast<std::size_t>(Paint::OffMap) + 1;

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;

  bool operator==(const Rgb&) const = default;
};

// The colour of a paint; of MarkedCity, the colour of the most of its pixels, Marked's.
Rgb ColourOf(Paint paint);

// The colours the legends of the pictures list.
PictureColours ColoursOfThePictures();

// The paint of a terrain value (TerrainOf, 0 to 15).
Paint TerrainPaint(std::uint8_t terrain);

}  // namespace tilewright::picture
