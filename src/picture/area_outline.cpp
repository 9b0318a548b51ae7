#include "picture/area_outline.h"

#include "picture/tile_under_pixel.h"

namespace tilewright::picture {

void OutlineTiles(PixelImage& image, MapShape shape, int scale, const std::vector<std::uint8_t>& inside,
                  std::uint8_t index) {
  const auto width = static_cast<std::size_t>(image.Width);
  const auto height = static_cast<std::size_t>(image.Height);
  // Which pixels belong to the set, worked out once: each is looked at by its four neighbours.
  std::vector<std::uint8_t> member(width * height, 0);
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::optional<std::size_t> tile = TileUnderPixel(static_cast<int>(x), static_cast<int>(y), shape, scale);
      member[y * width + x] = tile && *tile < inside.size() && inside[*tile] != 0;
    }
  }
  const auto within = [&](std::size_t x, std::size_t y) { return x < width && y < height && member[y * width + x]; };
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t* row = image.Indices.data() + y * image.RowBytes();
    for (std::size_t x = 0; x < width; ++x) {
      if (!member[y * width + x]) continue;
      // Going left of pixel 0 or above row 0 wraps to a size_t that is never within.
      if (!within(x - 1, y) || !within(x + 1, y) || !within(x, y - 1) || !within(x, y + 1)) {
        FillRun(row, image.BitsPerPixel, x, 1, index);
      }
    }
  }
}

}  // namespace tilewright::picture
