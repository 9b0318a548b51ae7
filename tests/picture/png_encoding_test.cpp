// The PNG file, read back by a decoder that shares no code with the encoder. Every build writes
// the same pixels, whichever encoder it has.
#include <gtest/gtest.h>

#include <random>

#include "picture/png_encoding.h"
#include "support/png_reader.h"

namespace tilewright::picture {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Red, green and blue of every pixel, from the image's palette, each index unpacked here.
Bytes ColoursOf(const PixelImage& image) {
  Bytes rgb;
  const int perByte = 8 / image.BitsPerPixel;
  const auto rowBytes = static_cast<std::size_t>((image.Width + perByte - 1) / perByte);
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t byte =
          image.Indices.at(static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / perByte));
      const int index = image.BitsPerPixel == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
      const Rgb colour = image.Palette.at(static_cast<std::size_t>(index));
      rgb.insert(rgb.end(), {colour.R, colour.G, colour.B});
    }
  }
  return rgb;
}

TEST(EncodePngTest, DecodesToThePixelsOfThePalette) {
  // 3 x 2 pixels, each of its own colour, at 4 bits: the third pixel's byte is half used.
  const PixelImage small{3, 2, 4,
                         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {250, 251, 252}, {0, 0, 0}, {255, 255, 255}},
                         {0x01, 0x20, 0x34, 0x50}};
  const Bytes png = EncodePng(small);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const std::optional<testing::DecodedPng> decoded = testing::DecodePng(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, 3);
  EXPECT_EQ(decoded->Height, 2);
  EXPECT_EQ(decoded->Rgb, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 250, 251, 252, 0, 0, 0, 255, 255, 255}));

  // 17 colours take a byte a pixel.
  PixelImage many{17, 1, 8, {}, {}};
  for (std::uint8_t i = 0; i < 17; ++i) {
    many.Palette.push_back({i, static_cast<std::uint8_t>(10 * i), static_cast<std::uint8_t>(255 - i)});
    many.Indices.push_back(static_cast<std::uint8_t>(16 - i));
  }
  const std::optional<testing::DecodedPng> decodedMany = testing::DecodePng(EncodePng(many));
  ASSERT_TRUE(decodedMany);
  EXPECT_EQ(decodedMany->Width, 17);
  EXPECT_EQ(decodedMany->At(0, 0), (std::array<std::uint8_t, 3>{16, 160, 239}));
  EXPECT_EQ(decodedMany->At(16, 0), (std::array<std::uint8_t, 3>{0, 0, 255}));
  EXPECT_EQ(decodedMany->Rgb, ColoursOf(many));
}

TEST(EncodePngTest, NoiseLargerThanOneBlockOfTheCompressor) {
  std::mt19937 random(5);
  for (const int bits : {4, 8}) {
    PixelImage noise{301, 117, bits, {}, {}};
    for (int i = 0; i < (1 << bits); ++i) {
      noise.Palette.push_back({static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                               static_cast<std::uint8_t>(random())});
    }
    noise.Indices.resize(static_cast<std::size_t>((301 * bits + 7) / 8) * 117);
    for (std::uint8_t& byte : noise.Indices) byte = static_cast<std::uint8_t>(random());
    const std::optional<testing::DecodedPng> decoded = testing::DecodePng(EncodePng(noise));
    ASSERT_TRUE(decoded) << bits << " bits";
    EXPECT_EQ(decoded->Width, 301);
    EXPECT_EQ(decoded->Height, 117);
    EXPECT_EQ(decoded->Rgb, ColoursOf(noise)) << bits << " bits";
  }
}

// Linux's encoder keeps the palette in the file, half a byte a pixel; the Windows build's
// writes red, green and blue (png_encoding_stb.cpp).
#ifndef _WIN32
TEST(EncodePngTest, KeepsThePaletteAndHalfAByteAPixel) {
  const PixelImage small{3, 2, 4, {{1, 2, 3}, {4, 5, 6}}, {0x01, 0x00, 0x10, 0x10}};
  const Bytes png = EncodePng(small);
  ASSERT_GE(png.size(), 33u);
  // The header: its length, its name, width 3, height 2, bit depth 4, colour type 3 (indexed).
  EXPECT_EQ(Bytes(png.begin() + 8, png.begin() + 26),
            (Bytes{0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 3, 0, 0, 0, 2, 4, 3}));
  // Then the palette: two colours of three bytes.
  EXPECT_EQ(Bytes(png.begin() + 33, png.begin() + 47),
            (Bytes{0, 0, 0, 6, 'P', 'L', 'T', 'E', 1, 2, 3, 4, 5, 6}));
}
#endif

TEST(EncodePngTest, AnImageThatIsNotWellFormedGivesNoFile) {
  EXPECT_TRUE(EncodePng(PixelImage{}).empty());
  const PixelImage oneShort{3, 2, 4, {{1, 2, 3}}, {0x00, 0x00, 0x00}};
  EXPECT_TRUE(EncodePng(oneShort).empty());
}

}  // namespace
}  // namespace tilewright::picture
