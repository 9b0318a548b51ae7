#pragma once

#include <cstdint>
#include <vector>

#include "picture/pixel_image.h"

namespace tilewright::picture {

// The image as the bytes of a PNG file; empty when the image is not well formed (IsWellFormed)
// or there was no memory for it. Every build writes the same pixels; how it stores them is its
// encoder's: png_encoding_spng.cpp on Linux, png_encoding_stb.cpp on Windows.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);

}  // namespace tilewright::picture
