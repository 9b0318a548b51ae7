#include "picture/pixel_layout.h"

#include <cstring>
#include <vector>

namespace tilewright::picture {
namespace {

// Every coloured paint's colour, at the paint's own number: a pixel's index is its paint.
std::vector<Rgb> PaintPalette() {
  std::vector<Rgb> palette;
  for (std::size_t paint = 0; paint < kColouredPaints; ++paint) {
    palette.push_back(ColourOf(static_cast<Paint>(paint)));
  }
  return palette;
}

std::uint8_t IndexOf(Paint paint) { return static_cast<std::uint8_t>(paint); }

// A rectangle of pixels inside a tile, from its top left pixel.
struct TileRectangle {
  std::size_t Left = 0;
  std::size_t Top = 0;
  std::size_t Width = 0;
  std::size_t Height = 0;
};

// Where the city's mark lies in a MarkedCity tile of 2 x `scale` by `scale` pixels: half the
// tile's width and half its height, rounded up, in its middle (rounded up and left). At scale
// 1 that is the left of the tile's two pixels; from scale 2 on, the request's colour shows on
// both sides of the mark, and from scale 4 on above and below it too.
TileRectangle CityMark(std::size_t scale) {
  const std::size_t width = scale;
  const std::size_t height = (scale + 1) / 2;
  return {(2 * scale - width) / 2, (scale - height) / 2, width, height};
}

bool Fits(std::span<const Paint> paints, MapShape shape, int scale) {
  return shape.Width > 0 && shape.Height > 0 && scale >= 1 && scale <= kLargestScale &&
         paints.size() == static_cast<std::size_t>(shape.Width) * static_cast<std::size_t>(shape.Height);
}

}  // namespace

PixelImage LayOut(std::span<const Paint> paints, MapShape shape, int scale) {
  if (!Fits(paints, shape, scale)) return {};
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
  const TileRectangle mark = CityMark(halfTile);
  std::vector<std::size_t> marksAt;  // the first pixel of each MarkedCity tile of the row
  for (int row = 0; row < shape.Height; ++row) {
    std::uint8_t* const first = image.Indices.data() + static_cast<std::size_t>(row) * halfTile * rowBytes;
    std::size_t at = 0;
    const auto fill = [&](Paint paint, std::size_t pixels) {
      FillRun(first, image.BitsPerPixel, at, pixels, IndexOf(paint));
      at += pixels;
    };
    marksAt.clear();
    const bool shifted = row % 2 == 1;
    if (shifted) fill(Paint::OffMap, halfTile);
    for (const Paint paint : paints.subspan(static_cast<std::size_t>(row) * width, width)) {
      if (paint == Paint::MarkedCity) marksAt.push_back(at);
      fill(paint == Paint::MarkedCity ? Paint::Marked : paint, tile);
    }
    if (!shifted) fill(Paint::OffMap, halfTile);
    // The other pixel rows of the map row are the same, but for the cities' marks.
    for (std::size_t copy = 1; copy < halfTile; ++copy) std::memcpy(first + copy * rowBytes, first, rowBytes);
    for (std::size_t y = mark.Top; y < mark.Top + mark.Height; ++y) {
      for (const std::size_t x : marksAt) {
        FillRun(first + y * rowBytes, image.BitsPerPixel, x + mark.Left, mark.Width, IndexOf(Paint::City));
      }
    }
  }
  return image;
}

bool LayOutChanges(PixelImage& image, std::span<const Paint> before, std::span<const Paint> after, MapShape shape,
                   int scale) {
  if (!Fits(before, shape, scale) || after.size() != before.size() ||
      image.Width != (2 * shape.Width + 1) * scale || image.Height != shape.Height * scale ||
      image.Palette.size() < kColouredPaints || image.Indices.size() != image.RowBytes() * static_cast<std::size_t>(image.Height)) {
    return false;
  }
  const std::size_t rowBytes = image.RowBytes();
  const auto width = static_cast<std::size_t>(shape.Width);
  const auto halfTile = static_cast<std::size_t>(scale);
  const std::size_t tile = 2 * halfTile;
  const TileRectangle mark = CityMark(halfTile);
  for (std::size_t g = 0; g < after.size(); ++g) {
    if (after[g] == before[g]) continue;
    const std::size_t row = g / width;
    // As LayOut places it: odd rows start half a tile in.
    const std::size_t left = (row % 2 == 1 ? halfTile : 0) + (g % width) * tile;
    std::uint8_t* const first = image.Indices.data() + row * halfTile * rowBytes;
    const Paint ground = after[g] == Paint::MarkedCity ? Paint::Marked : after[g];
    for (std::size_t y = 0; y < halfTile; ++y) {
      FillRun(first + y * rowBytes, image.BitsPerPixel, left, tile, IndexOf(ground));
      if (after[g] == Paint::MarkedCity && y >= mark.Top && y < mark.Top + mark.Height) {
        FillRun(first + y * rowBytes, image.BitsPerPixel, left + mark.Left, mark.Width, IndexOf(Paint::City));
      }
    }
  }
  return true;
}

}  // namespace tilewright::picture
