#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/tile_colours.h"

namespace tilewright::picture {

// A picture as a PNG file of indexed colour holds it: each pixel the index of its colour in a
// palette, packed into bytes, so that the picture's few colours take a fraction of the bytes of
// red, green and blue.
struct PixelImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 0;       // of one palette index: what BitsPerIndex gives for the palette
  std::vector<Rgb> Palette;   // the colour of each index
  // Height rows of RowBytes() bytes, top row first. Each byte holds 8 / BitsPerPixel pixels, the
  // leftmost in its highest bits; bits after a row's last pixel are zero.
  std::vector<std::uint8_t> Indices;

  std::size_t RowBytes() const;
  // The palette index of one pixel.
  std::uint8_t IndexAt(int x, int y) const;
};

// The bits a palette index takes in a picture of `colours` colours: 4 for up to 16, else 8 (up
// to 256).
int BitsPerIndex(std::size_t colours);

// Whether the image is one that an encoder can write: a size, a palette that the index size
// holds, and exactly its rows of indices.
bool IsWellFormed(const PixelImage& image);

// Sets `count` pixels of a row of packed indices, from pixel `first` on, to `index`; the bits
// a pixel are 4 or 8, as BitsPerIndex gives them.
void FillRun(std::uint8_t* row, int bitsPerPixel, std::size_t first, std::size_t count, std::uint8_t index);

}  // namespace tilewright::picture
