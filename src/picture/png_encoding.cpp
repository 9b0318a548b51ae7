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

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
  if (image.Width <= 0 || image.Height <= 0) return {};
  // Every row unfiltered: a picture's rows repeat and its tiles are runs of one colour, which the
  // compressor finds as they are. Trying every filter on every row, as the encoder does unless
  // told, took six times as long for files a few per cent smaller. For the same reason the
  // compressor's least effort: on a map of mostly ocean it saved a quarter of the time, for files
  // 3 % larger.
  stbi_write_force_png_filter = 0;
  stbi_write_png_compression_level = 5;
  Output png;
  constexpr int kRgb = 3;
  if (stbi_write_png_to_func(Keep, &png, image.Width, image.Height, kRgb, image.Rgb.data(), image.Width * kRgb) == 0 ||
      png.OutOfMemory) {
    return {};
  }
  return std::move(png.Bytes);
}

}  // namespace tilewright::picture
