// The PNG encoder of the Windows build. Debian builds no PNG library for mingw-w64 (only zlib),
// so this build keeps the header-only stb_image_write, which writes red, green and blue only:
// each palette index is turned into its colour here, and the file shows the same pixels as the
// Linux build's.
#include "picture/png_encoding.h"

#include <new>
#include <utility>

// The encoder's code lives here and nowhere else, private to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace tilewright::picture {
namespace {

constexpr int kRgb = 3;

struct Output {
  std::vector<std::uint8_t> Bytes;
  bool OutOfMemory = false;
};

// Called by the encoder with the whole file; nothing may be thrown through it.
void Keep(void* context, void* data, int size) {
  auto* output = static_cast<Output*>(context);
  const auto* from = static_cast<const std::uint8_t*>(data);
  try {
    output->Bytes.assign(from, from + size);
  } catch (const std::bad_alloc&) {
    output->OutOfMemory = true;
  }
}

// Red, green and blue of every pixel, row by row; empty for an index beyond the palette.
std::vector<std::uint8_t> ColoursOf(const PixelImage& image) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * kRgb);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t index = image.IndexAt(x, y);
      if (index >= image.Palette.size()) return {};
      const Rgb colour = image.Palette[index];
      rgb.insert(rgb.end(), {colour.R, colour.G, colour.B});
    }
  }
  return rgb;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
  if (!IsWellFormed(image)) return {};
  try {
    const std::vector<std::uint8_t> rgb = ColoursOf(image);
    if (rgb.empty()) return {};
    // Every row unfiltered: a picture's rows repeat and its tiles are runs of one colour, which
    // the compressor finds as they are. Trying every filter on every row, as the encoder does
    // unless told, took six times as long for files a few per cent smaller. For the same reason
    // the compressor's least effort: on a map of mostly ocean it saved a quarter of the time,
    // for files 3 % larger.
    stbi_write_force_png_filter = 0;
    stbi_write_png_compression_level = 5;
    Output png;
    if (stbi_write_png_to_func(Keep, &png, image.Width, image.Height, kRgb, rgb.data(), image.Width * kRgb) == 0 ||
        png.OutOfMemory) {
      return {};
    }
    return std::move(png.Bytes);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace tilewright::picture
