// Where each tile's pixels lie: rows of tiles two units wide, every odd row shifted right by
// half a tile, each unit `scale` pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "picture/pixel_layout.h"
#include "support/legend_letters.h"

namespace tilewright::picture {
namespace {

// One letter a paint given to LayOut: the letters of the colours they show (support/legend_letters.h),
// and K for a city on a tile the request would change.
const std::map<char, Paint> kPaintOfLetter = {
    {'D', Paint::Desert}, {'P', Paint::Plains}, {'G', Paint::Grassland}, {'F', Paint::Forest},
    {'H', Paint::Hills},  {'M', Paint::Mountains}, {'O', Paint::Ocean}, {'C', Paint::City},
    {'X', Paint::Marked}, {'?', Paint::OtherTerrain}, {'.', Paint::OffMap}, {'K', Paint::MarkedCity}};

std::vector<Paint> Paints(const std::string& letters) {
  std::vector<Paint> paints;
  for (const char letter : letters) paints.push_back(kPaintOfLetter.at(letter));
  return paints;
}

// The image's pixels as letters, a string a row: each pixel's index unpacked as a PNG file packs
// it (two a byte, the left one in the high half), then the letter of its colour in the image's
// palette, by the colours written out by hand.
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
      if (index >= image.Palette.size()) {
        row += '#';
        continue;
      }
      const Rgb colour = image.Palette[index];
      row += testing::LegendLetter({colour.R, colour.G, colour.B});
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

TEST(LayOutTest, EveryTerrainAndMarkInItsOwnColour) {
  const PixelImage image = LayOut(Paints("DPGFHMOC" "X?DPGFHM"), {8, 2}, 1);
  EXPECT_EQ(Letters(image), (std::vector<std::string>{"DDPPGGFFHHMMOOCC.", ".XX??DDPPGGFFHHMM"}));
}

// A city on a tile the request would change: the request's colour, and in its middle a mark in
// the city's, half the tile's width and height (rounded up, and up and left where it cannot
// be in the very middle).
TEST(LayOutTest, ACityTheRequestWouldChangeShowsItsMarkInTheChangesColourAtEveryScale) {
  struct Case {
    int Scale;
    std::vector<std::string> Rows;
  };
  // Two map rows of two tiles: the city on the left of the first row and the right of the second.
  const Case cases[] = {
      {1, {"CXOO.",
           ".OOCX"}},
      {2, {"XCCXOOOO..",
           "XXXXOOOO..",
           "..OOOOXCCX",
           "..OOOOXXXX"}},
      {3, {"XCCCXXOOOOOO...",
           "XCCCXXOOOOOO...",
           "XXXXXXOOOOOO...",
           "...OOOOOOXCCCXX",
           "...OOOOOOXCCCXX",
           "...OOOOOOXXXXXX"}},
      {4, {"XXXXXXXXOOOOOOOO....",
           "XXCCCCXXOOOOOOOO....",
           "XXCCCCXXOOOOOOOO....",
           "XXXXXXXXOOOOOOOO....",
           "....OOOOOOOOXXXXXXXX",
           "....OOOOOOOOXXCCCCXX",
           "....OOOOOOOOXXCCCCXX",
           "....OOOOOOOOXXXXXXXX"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letters(LayOut(Paints("KO" "OK"), {2, 2}, c.Scale)), c.Rows) << "scale " << c.Scale;
  }

  // At the largest scale, a tile of 32 x 16 pixels: the mark is 16 x 8 at (8, 4).
  const std::string plain = std::string(32, 'X') + std::string(16, '.');
  const std::string marked = std::string(8, 'X') + std::string(16, 'C') + std::string(8, 'X') + std::string(16, '.');
  std::vector<std::string> rows(16, plain);
  for (int y = 4; y < 12; ++y) rows[static_cast<std::size_t>(y)] = marked;
  EXPECT_EQ(Letters(LayOut(Paints("K"), {1, 1}, kLargestScale)), rows);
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
