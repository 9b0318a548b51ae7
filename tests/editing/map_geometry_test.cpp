// The map's shape from the header's first two words, and the refusal of any words that do not
// give the map's tile count.
#include <gtest/gtest.h>

#include <array>

#include "editing/map_geometry.h"

namespace tilewright {
namespace {

TEST(ShapeWordsTest, ReadsTheFirstTwoWordsSignedLittleEndian) {
  const std::array<std::uint8_t, 14> header = {0x96, 0x00, 0x78, 0x00, 0x50, 0x46, 0, 0, 0, 0, 0, 0, 0, 0};
  const ShapeWords words = ShapeWordsOf(header);
  EXPECT_EQ(words.DoubleWidth, 150);
  EXPECT_EQ(words.Height, 120);

  const std::array<std::uint8_t, 14> negative = {0xFE, 0xFF, 0x01, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ShapeWordsOf(negative).DoubleWidth, -2);
  EXPECT_EQ(ShapeWordsOf(negative).Height, -32767);
}

TEST(ShapeOfTest, GivesAShapeOnlyWhenTheWordsMakeTheTileCount) {
  struct Case {
    std::int16_t DoubleWidth;
    std::int16_t Height;
    std::size_t Tiles;
    std::optional<MapShape> Shape;
  };
  const Case cases[] = {
      {8, 3, 12, MapShape{4, 3}},
      {150, 120, 9000, MapShape{75, 120}},
      {302, 217, 32767, MapShape{151, 217}},  // the largest map: 32767 = 151 x 217
      {2, 32767, 32767, MapShape{1, 32767}},
      {8, 3, 13, std::nullopt},   // a tile more than the words give
      {8, 3, 11, std::nullopt},
      {9, 3, 12, std::nullopt},   // an odd first word is no width: 4.5 tiles
      {-8, -3, 12, std::nullopt}, // negative words whose product would fit
      {-8, 3, 12, std::nullopt},
      {8, 0, 0, std::nullopt},
      {0, 0, 0, std::nullopt},
      {0, 5, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShapeOf({c.DoubleWidth, c.Height}, c.Tiles), c.Shape)
        << "words " << c.DoubleWidth << ", " << c.Height << " for " << c.Tiles << " tiles";
  }
}

// A map 3 tiles wide and 2 high, as the game numbers its places: row 0 holds x 0, 2, 4 and row 1,
// shifted by half a tile, x 1, 3, 5.
TEST(GameCoordinatesTest, NumberTheTilesAsTheGameDoes) {
  const MapShape shape{3, 2};
  const std::pair<std::size_t, GameCoordinates> tiles[] = {
      {0, {0, 0}}, {1, {2, 0}}, {2, {4, 0}}, {3, {1, 1}}, {4, {3, 1}}, {5, {5, 1}},
  };
  for (const auto& [tile, at] : tiles) {
    EXPECT_EQ(CoordinatesOf(tile, shape), at) << tile;
    EXPECT_EQ(TileAt(at, shape), tile) << at.X << ", " << at.Y;
  }
  const GameCoordinates nowhere[] = {{1, 0}, {0, 1}, {6, 0}, {7, 1}, {-1, 1}, {0, 2}, {0, -2}};
  for (const GameCoordinates at : nowhere) EXPECT_EQ(TileAt(at, shape), std::nullopt) << at.X << ", " << at.Y;
}

}  // namespace
}  // namespace tilewright
