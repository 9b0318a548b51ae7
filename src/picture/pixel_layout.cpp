#include "picture/pixel_layout.h"

#include <cstring>

namespace tilewright::picture {
namespace {

// Every paint's colour, at the paint's own number: a pixel's index is its paint.
std::vector<Rgb> PaintPalette() {
  std::vector<Rgb> palette;
  for (std::size_t paint = 0; paint < kPaints; ++paint) palette.push_back(ColourOf(static_cast<Paint>(paint)));
  return palette;
}

std::uint8_t IndexOf(Paint paint) { return static_cast<std::uint8_t>(paint); }

}  // namespace

PixelImage LayOut(std::span<const Paint> paints, MapShape shape, int scale) {
  if (shape.Width <= 0 || shape.Height <= 0 || scale < 1 || scale > kLargestScale ||
      paints.size() != static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(shape.Height)) {
    return {};
  }
  PixelImage image;
  image.Width = (2 * shape.Width + 1) * scale;
  image.Height = shape.Height * scale;
  image.Palette = PaintPalette();
  image.BitsPerPixel = BitsPerIndex(image.Palette.size());
  const std::size_t rowBytes = image.RowBytes();
  image.Indices.resize(rowBytes * static_cast<std::size_t>(image.Height));

  const auto width = static_cast<std::size_t>(shape.Width);
  const auto halfTile = static_cast<std::size_t>(scale);
  const std::size_t tile = 2 * halfTile;
  for (int row = 0; row < shape.Height; ++row) {
    std::uint8_t* const first = image.Indices.data() + static_cast<std::size_t>(row) * halfTile * rowBytes;
    std::size_t at = 0;
    const auto fill = [&](Paint paint, std::size_t pixels) {
      FillRun(first, image.BitsPerPixel, at, pixels, IndexOf(paint));
      at += pixels;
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
