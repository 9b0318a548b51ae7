/*
 * Decodes PNG bytes with stb_image into a DecodedPng, keeping only 8-bit three-channel images;
 * ReadPng loads the file with ReadBytes first, so an unreadable path throws rather than returning
 * nothing.
 */
#include "support/png_reader.h"

#include <memory>

#include "support/save_builder.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace tilewright::testing {

std::array<std::uint8_t, 3> DecodedPng::At(int x, int y) const {
  // Pixels are three bytes each in row order, so (x, y) starts at (y * Width + x) * 3; with Width
  // 4, pixel (1, 2) starts at byte 27.
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3;
  return {Rgb.at(at), Rgb.at(at + 1), Rgb.at(at + 2)};
}

std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> bytes) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asked for what the file holds, not converted, so a file of another kind is noticed.
  const int size = static_cast<int>(bytes.size());
  // The deleter frees the decoder's buffer on every return, including the early one below.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 0), stbi_image_free);
  if (!pixels || channels != 3 || stbi_is_16_bit_from_memory(bytes.data(), size) != 0) {
    return std::nullopt;
  }
  DecodedPng decoded{width, height, {}};
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  decoded.Rgb.assign(pixels.get(), pixels.get() + pixelCount * 3);
  return decoded;
}

std::optional<DecodedPng> ReadPng(const std::filesystem::path& path) { return DecodePng(ReadBytes(path)); }

}  // namespace tilewright::testing
