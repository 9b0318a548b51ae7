// Where each tile's pixels lie: rows of tiles two units wide, every odd row shifted right by
// half a tile, each unit `scale` pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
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

// Only the tiles whose paint changed are drawn anew: a request's marks moving from one kind of
// tile to another, a city's mark coming and going, at odd scales where tiles start mid-byte.
TEST(LayOutChangesTest, RedrawsTheChangedTilesAsAWholeLayoutWould) {
  const std::vector<Paint> before = Paints("DPGO" "OGPD" "FHMC");
  PixelImage image = LayOut(before, {4, 3}, 1);
  ASSERT_TRUE(LayOutChanges(image, before, Paints("XPGO" "OGXD" "FHMK"), {4, 3}, 1));
  EXPECT_EQ(Letters(image), (std::vector<std::string>{
                                "XXPPGGOO.",
                                ".OOGGXXDD",
                                "FFHHMMCX.",
                            }));

  // Every scale, from many random paints to others, against the whole layout of the new ones.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> letter(0, static_cast<int>(kPaintOfLetter.size()) - 1);
  const auto randomPaints = [&](std::size_t count) {
    std::vector<Paint> paints;
    for (std::size_t g = 0; g < count; ++g) paints.push_back(std::next(kPaintOfLetter.begin(), letter(random))->second);
    return paints;
  };
  const MapShape shape{5, 4};
  for (int scale = 1; scale <= kLargestScale; ++scale) {
    SCOPED_TRACE(scale);
    std::vector<Paint> shown = randomPaints(20);
    PixelImage changed = LayOut(shown, shape, scale);
    for (int change = 0; change < 3; ++change) {
      std::vector<Paint> next = shown;
      for (Paint& paint : next) {
        if (letter(random) % 3 == 0) paint = randomPaints(1).front();
      }
      ASSERT_TRUE(LayOutChanges(changed, shown, next, shape, scale));
      ASSERT_EQ(Letters(changed), Letters(LayOut(next, shape, scale)));
      shown = next;
    }
  }
}

TEST(LayOutChangesTest, LeavesAPictureOfAnotherSizeOrScaleAlone) {
  const std::vector<Paint> before = Paints("DPGO" "OGPD" "FHMC");
  const PixelImage laidOut = LayOut(before, {4, 3}, 2);
  struct Case {
    const char* Name;
    std::vector<Paint> Before;
    MapShape Shape;
    int Scale;
  };
  const Case cases[] = {
      {"another scale", before, {4, 3}, 3},
      {"another shape", before, {3, 4}, 2},
      {"a taller map as wide", Paints("DPGO" "OGPD" "FHMC" "DDDD"), {4, 4}, 2},
      {"paints of another map", Paints("DPGO"), {4, 3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PixelImage image = laidOut;
    EXPECT_FALSE(LayOutChanges(image, c.Before, std::vector<Paint>(c.Before.size(), Paint::Marked), c.Shape, c.Scale));
    EXPECT_EQ(image.Indices, laidOut.Indices);
  }
  PixelImage empty;
  EXPECT_FALSE(LayOutChanges(empty, before, std::vector<Paint>(before.size(), Paint::Marked), {4, 3}, 2));
}

}  // namespace
}  // namespace tilewright::picture
