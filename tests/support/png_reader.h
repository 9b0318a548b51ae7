#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tilewright::testing {

// A PNG file read back by a decoder that shares no code with the program's encoder.
struct DecodedPng {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgb;  // 3 bytes a pixel, rows top to bottom

  // Red, green and blue of one pixel.
  std::array<std::uint8_t, 3> At(int x, int y) const;
};

// Nothing when the bytes are not a PNG file the decoder reads, or not 8-bit RGB.
std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> bytes);
std::optional<DecodedPng> ReadPng(const std::filesystem::path& path);

}  // namespace tilewright::testing
