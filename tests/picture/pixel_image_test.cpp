// Palette indices packed into bytes as a PNG file of indexed colour holds them: the leftmost
// pixel in the highest bits.
#include <gtest/gtest.h>

#include "picture/pixel_image.h"

namespace tilewright::picture {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Indices up to 15 fit in 4 bits, so 16 colours still take half a byte. From 17 colours, each
// index takes a whole byte.
TEST(BitsPerIndexTest, HalfAByteUpToSixteenColoursAByteBeyond) {
  EXPECT_EQ(BitsPerIndex(1), 4);
  EXPECT_EQ(BitsPerIndex(15), 4);
  EXPECT_EQ(BitsPerIndex(16), 4);
  EXPECT_EQ(BitsPerIndex(17), 8);
  EXPECT_EQ(BitsPerIndex(256), 8);
}

// At 4 bits, pixel i lies in byte i / 2, in the high half when i is even. "from a low half" sets
// pixel 1 (0x12 becomes 0x10) and all of byte 1. "to a high half" fills byte 2 and the high half
// of byte 3 (0x78 becomes 0xC8).
TEST(FillRunTest, SetsExactlyThePixelsOfTheRunAndKeepsTheOthers) {
  struct Case {
    const char* Name;
    int Bits;
    std::size_t First;
    std::size_t Count;
    std::uint8_t Index;
    Bytes After;  // of a row that held 0x12 0x34 0x56 0x78 0x9A
  };
  const Case cases[] = {
      {"whole bytes", 4, 2, 4, 0xF, {0x12, 0xFF, 0xFF, 0x78, 0x9A}},
      {"from a low half", 4, 1, 3, 0x0, {0x10, 0x00, 0x56, 0x78, 0x9A}},
      {"to a high half", 4, 4, 3, 0xC, {0x12, 0x34, 0xCC, 0xC8, 0x9A}},
      {"one low half", 4, 7, 1, 0x0, {0x12, 0x34, 0x56, 0x70, 0x9A}},
      {"one high half", 4, 8, 1, 0xE, {0x12, 0x34, 0x56, 0x78, 0xEA}},
      {"nothing", 4, 3, 0, 0x0, {0x12, 0x34, 0x56, 0x78, 0x9A}},
      {"a whole row", 4, 0, 10, 0x5, {0x55, 0x55, 0x55, 0x55, 0x55}},
      {"a byte a pixel", 8, 1, 3, 0xEE, {0x12, 0xEE, 0xEE, 0xEE, 0x9A}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the row, so no case sees another's writes.
    Bytes row = {0x12, 0x34, 0x56, 0x78, 0x9A};
    // FillRun gets a bare pointer and no length, so the untouched bytes in each expected row show
    // that it writes only the bytes the run covers.
    FillRun(row.data(), c.Bits, c.First, c.Count, c.Index);
    EXPECT_EQ(row, c.After) << c.Name;
  }
}

TEST(PixelImageTest, ReadsEachPixelsIndexBackAndKnowsAWholeImage) {
  // 3 x 2 pixels at 4 bits: two bytes a row, the last half byte unused.
  PixelImage image{3, 2, 4, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, {0x01, 0x20, 0x32, 0x10}};
  EXPECT_EQ(image.RowBytes(), 2u);
  EXPECT_EQ(image.IndexAt(0, 0), 0);
  EXPECT_EQ(image.IndexAt(1, 0), 1);
  EXPECT_EQ(image.IndexAt(2, 0), 2);
  EXPECT_EQ(image.IndexAt(0, 1), 3);
  EXPECT_EQ(image.IndexAt(1, 1), 2);
  EXPECT_EQ(image.IndexAt(2, 1), 1);
  EXPECT_TRUE(IsWellFormed(image));

  // At 8 bits, each pixel takes a byte, so a row needs 3 bytes and the image 6.
  PixelImage wide = image;
  wide.BitsPerPixel = 8;
  wide.Indices = {0, 1, 2, 3, 2, 1};
  EXPECT_EQ(wide.RowBytes(), 3u);
  EXPECT_EQ(wide.IndexAt(0, 1), 3);
  EXPECT_TRUE(IsWellFormed(wide));

  // Each bad copy breaks one rule: too few index bytes, more colours than the bit depth can index,
  // no palette, a depth of 2 bits, or a default-built image.
  PixelImage bad = image;
  bad.Indices.pop_back();
  EXPECT_FALSE(IsWellFormed(bad)) << "a byte short";
  bad = image;
  bad.Palette.resize(17);
  EXPECT_FALSE(IsWellFormed(bad)) << "more colours than 4 bits hold";
  bad = image;
  bad.Palette.clear();
  EXPECT_FALSE(IsWellFormed(bad)) << "no palette";
  bad = image;
  bad.BitsPerPixel = 2;
  EXPECT_FALSE(IsWellFormed(bad)) << "bits no picture takes";
  EXPECT_FALSE(IsWellFormed(PixelImage{})) << "empty";
}

}  // namespace
}  // namespace tilewright::picture
