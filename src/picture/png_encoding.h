#pragma once

#include <cstdint>
#include <vector>

#include "picture/pixel_layout.h"

namespace tilewright::picture {

// The image as the bytes of a PNG file, 8 bits a colour; empty when there was no memory for it.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);

}  // namespace tilewright::picture
