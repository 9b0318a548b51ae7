// Where each tile's pixels lie: rows of tiles two units wide, every odd row shifted right by
// half a tile, each unit `scale` pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "picture/pixel_layout.h"

namespace tilewright::picture {
namespace {

// One letter a paint, so that a row of pixels can be written out as a row of letters.
const std::map<char, Paint> kLetters = {{'D', Paint::Desert}, {'P', Paint::Plains},    {'G', Paint::Grassland},
                                        {'F', Paint::Forest}, {'H', Paint::Hills},     {'M', Paint::Mountains},
                                        {'O', Paint::Ocean},  {'C', Paint::City},      {'X', Paint::Marked},
                                        {'?', Paint::OtherTerrain}, {'.', Paint::OffMap}};

std::vector<Paint> Paints(const std::string& letters) {
  std::vector<Paint> paints;
  for (const char letter : letters) paints.push_back(kLetters.at(letter));
  return paints;
}

// The image's pixels as letters, a string a row: each pixel's index unpacked as a PNG file packs
// it (two a byte, the left one in the high half), then its colour in the image's palette.
std::vector<std::string> Letters(const PixelImage& image) {
  if (image.BitsPerPixel != 4) return {"not 4 bits a pixel"};
  const auto rowBytes = static_cast<std::size_t>(image.Width + 1) / 2;
  if (image.Indices.size() != rowBytes * static_cast<std::size_t>(image.Height)) return {"not a whole image"};
  std::vector<std::string> rows;
  for (int y = 0; y < image.Height; ++y) {
    std::string row;
    for (int x = 0; x < image.Width; ++x) {
      const std::uint8_t byte = image.Indices[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / 2)];
      const std::size_t index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
      char found = '!';
      for (const auto& [letter, paint] : kLetters) {
        if (index < image.Palette.size() && ColourOf(paint) == image.Palette[index]) found = letter;
      }
      row += found;
    }
    rows.push_back(row);
  }
  return rows;
}

// A map of 4 x 3 tiles: tile g lies in row g / 4.
const std::vector<Paint> kFourByThree = Paints("DPGO" "OGPD" "FHMC");

TEST(LayOutTest, ScaleOneGivesEachTileTwoPixelsAndShiftsOddRowsByOne) {
  const PixelImage image = LayOut(kFourByThree, {4, 3}, 1);
  EXPECT_EQ(image.Width, 9);
  EXPECT_EQ(image.Height, 3);
  EXPECT_EQ(Letters(image), (std::vector<std::string>{
                                "DDPPGGOO.",
                                ".OOGGPPDD",
                                "FFHHMMCC.",
                            }));
}

TEST(LayOutTest, EachUnitIsScalePixelsEachWay) {
  const PixelImage image = LayOut(kFourByThree, {4, 3}, 2);
  EXPECT_EQ(image.Width, 18);
  EXPECT_EQ(image.Height, 6);
  EXPECT_EQ(Letters(image), (std::vector<std::string>{
                                "DDDDPPPPGGGGOOOO..",
                                "DDDDPPPPGGGGOOOO..",
                                "..OOOOGGGGPPPPDDDD",
                                "..OOOOGGGGPPPPDDDD",
                                "FFFFHHHHMMMMCCCC..",
                                "FFFFHHHHMMMMCCCC..",
                            }));
}

TEST(LayOutTest, ATallMapOfOneTileARow) {
  const PixelImage image = LayOut(Paints("X?O"), {1, 3}, 1);
  EXPECT_EQ(Letters(image), (std::vector<std::string>{"XX.", ".??", "OO."}));
}

TEST(LayOutTest, DrawsNothingForPaintsThatDoNotFitTheShapeOrAScaleOutOfRange) {
  EXPECT_TRUE(LayOut(kFourByThree, {4, 4}, 1).Indices.empty());
  EXPECT_TRUE(LayOut(kFourByThree, {0, 3}, 1).Indices.empty());
  EXPECT_TRUE(LayOut(kFourByThree, {4, 3}, 0).Indices.empty());
  EXPECT_TRUE(LayOut(kFourByThree, {4, 3}, kLargestScale + 1).Indices.empty());
  EXPECT_EQ(LayOut(kFourByThree, {4, 3}, kLargestScale).Width, 9 * kLargestScale);
}

}  // namespace
}  // namespace tilewright::picture
