#pragma once

#include <cstdint>
#include <vector>

#include "editing/map_geometry.h"
#include "picture/pixel_image.h"

namespace tilewright::picture {

// Draws the outline of a set of tiles into a picture laid out at `scale` (LayOut): every pixel of
// those tiles that touches a pixel of another tile, or the picture's edge, takes the palette
// index `index`. `inside` holds a byte a tile, nonzero for the tiles of the set.
void OutlineTiles(PixelImage& image, MapShape shape, int scale, const std::vector<std::uint8_t>& inside,
                  std::uint8_t index);

}  // namespace tilewright::picture
