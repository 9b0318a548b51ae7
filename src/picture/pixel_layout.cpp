#include "picture/pixel_layout.h"

#include <cstring>

namespace tilewright::picture {

PixelImage LayOut(std::span<const Paint> paints, MapShape shape, int scale) {
  if (shape.Width <= 0 || shape.Height <= 0 || scale < 1 || scale > kLargestScale ||
      paints.size() != static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(shape.Height)) {
    return {};
  }
  PixelImage image;
  image.Width = (2 * shape.Width + 1) * scale;
  image.Height = shape.Height * scale;
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 3;
  image.Rgb.resize(rowBytes * static_cast<std::size_t>(image.Height));

  const auto width = static_cast<std::size_t>(shape.Width);
  const auto halfTile = static_cast<std::size_t>(scale);
  const std::size_t tile = 2 * halfTile;
  for (int row = 0; row < shape.Height; ++row) {
    std::uint8_t* const first = image.Rgb.data() + static_cast<std::size_t>(row) * halfTile * rowBytes;
    std::uint8_t* at = first;
    const auto fill = [&at](Paint paint, std::size_t pixels) {
      const Rgb colour = ColourOf(paint);
      for (std::size_t i = 0; i < pixels; ++i) {
        *at++ = colour.R;
        *at++ = colour.G;
        *at++ = colour.B;
      }
    };
    const bool shifted = row % 2 == 1;
    if (shifted) fill(Paint::OffMap, halfTile);
    for (const Paint paint : paints.subspan(static_cast<std::size_t>(row) * width, width)) fill(paint, tile);
    if (!shifted) fill(Paint::OffMap, halfTile);
    // The other pixel rows of the map row are the same.
    for (std::size_t copy = 1; copy < halfTile; ++copy) std::memcpy(first + copy * rowBytes, first, rowBytes);
  }
  return image;
}

}  // namespace tilewright::picture
