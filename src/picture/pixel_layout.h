#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "picture/map_shape.h"
#include "picture/tile_colours.h"

namespace tilewright::picture {

// A picture as pixels: Height rows of Width pixels, top row first, 3 bytes (red, green, blue)
// a pixel.
struct PixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;
};

inline constexpr int kLargestScale = 16;

// Lays one paint a tile out as the game lays out its maps: row r of the map becomes `scale`
// rows of pixels, each of its tiles 2 x `scale` pixels wide, and every odd row is shifted right
// by half a tile, so each row has half a tile outside the map at one end. At scale 1 a map of
// W x H tiles is (2W + 1) x H pixels. Empty when `paints` does not hold one paint a tile of
// `shape`, or `scale` is not from 1 to kLargestScale.
PixelImage LayOut(std::span<const Paint> paints, MapShape shape, int scale);

}  // namespace tilewright::picture
