// The PNG file, read back by a decoder that shares no code with the encoder.
#include <gtest/gtest.h>

#include <random>

#include "picture/png_encoding.h"
#include "support/png_reader.h"

namespace tilewright::picture {
namespace {

TEST(EncodePngTest, DecodesToTheSamePixels) {
  // 3 x 2 pixels, each of its own colour.
  const PixelImage small{3, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 250, 251, 252, 0, 0, 0, 255, 255, 255}};
  const std::vector<std::uint8_t> png = EncodePng(small);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const std::optional<testing::DecodedPng> decoded = testing::DecodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, 3);
  EXPECT_EQ(decoded->Height, 2);
  EXPECT_EQ(decoded->Rgb, small.Rgb);

  // Larger than one block of the compressor, and not compressible at all.
  PixelImage noise{301, 117, {}};
  std::mt19937 random(5);
  noise.Rgb.resize(301 * 117 * 3);
  for (std::uint8_t& byte : noise.Rgb) byte = static_cast<std::uint8_t>(random());
  const std::optional<testing::DecodedPng> decodedNoise = testing::DecodePng(EncodePng(noise));
  ASSERT_TRUE(decodedNoise);
  EXPECT_EQ(decodedNoise->Width, 301);
  EXPECT_EQ(decodedNoise->Height, 117);
  EXPECT_EQ(decodedNoise->Rgb, noise.Rgb);
}

TEST(EncodePngTest, AnEmptyImageGivesNoFile) { EXPECT_TRUE(EncodePng(PixelImage{}).empty()); }

}  // namespace
}  // namespace tilewright::picture
