// Where a request lands: the limits of area, owner, landmass and river, on maps laid out tile by
// tile here, with the tiles each limit keeps written out by hand.
#include <gtest/gtest.h>

#include "editing/apply.h"
#include "editing/tile_filter.h"
#include "editing/tile_limits.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::BuiltSave;
using testing::SaveOnDisk;
using testing::TileBytes;

constexpr std::uint8_t kGrassland = 2, kOcean = 10, kRiver = 0x80;

// A map 4 tiles wide and 3 high. Its game coordinates, tile by tile:
//   row 0: (0,0) (2,0) (4,0) (6,0)
//   row 1: (1,1) (3,1) (5,1) (7,1)
//   row 2: (0,2) (2,2) (4,2) (6,2)
// Landmass 1 is the land on the left, 2 the sea, 3 an island; owners as given, 15 for none.
const std::vector<TileBytes> kMap = {
    {kGrassland, 0, 1, 0},          {kGrassland | kRiver, 0, 1, 0}, {kOcean, 0, 2, 15},  {kGrassland, 0, 3, 7},
    {kGrassland | kRiver, 0, 1, 2}, {kGrassland, 0, 1, 15},         {kOcean, 0, 2, 15},  {kOcean, 0, 2, 15},
    {kGrassland, 0, 1, 0},          {kOcean, 0, 2, 15},             {kGrassland, 0, 3, 7}, {kGrassland | kRiver, 0, 3, 7},
};
const MapShape kShape{4, 3};

// Limits of one kind each, and all four at once.
TileLimits Owners(std::vector<int> owners) {
  TileLimits limits;
  limits.Owners = std::move(owners);
  return limits;
}
TileLimits Landmasses(std::vector<int> landmasses) {
  TileLimits limits;
  limits.Landmasses = std::move(landmasses);
  return limits;
}
TileLimits River(bool river) {
  TileLimits limits;
  limits.River = river;
  return limits;
}
TileLimits Area(MapArea area) {
  TileLimits limits;
  limits.Area = area;
  return limits;
}
TileLimits All(std::optional<MapArea> area, std::vector<int> owners, std::vector<int> landmasses,
               std::optional<bool> river) {
  TileLimits limits;
  limits.Area = area;
  limits.Owners = std::move(owners);
  limits.Landmasses = std::move(landmasses);
  limits.River = river;
  return limits;
}

class TileLimitsTest : public ::testing::Test {
 protected:
  TileLimitsTest() { EXPECT_TRUE(save_.OpenSave(file_.Path()).IsLoaded()); }

  // The tiles within the limits, as their numbers.
  std::vector<std::size_t> Within(const TileLimits& limits, std::optional<MapShape> shape = kShape) const {
    const std::vector<std::uint8_t> within = TilesWithin(limits, save_.Tiles(0), shape);
    std::vector<std::size_t> tiles;
    for (std::size_t g = 0; g < within.size(); ++g) {
      EXPECT_TRUE(within[g] == 0 || within[g] == 0xFF) << g;
      if (within[g] != 0) tiles.push_back(g);
    }
    return tiles;
  }

  const BuiltSave built_ = testing::SaveWithTiles({.Version = 39, .MapWidth = 4}, {kMap});
  const SaveOnDisk file_{SaveOnDisk::OfBytes{built_.Bytes}};
  SaveFile save_;
};

TEST_F(TileLimitsTest, ReadTheRiverTheLandmassAndTheOwnerOfEachTile) {
  const ConstMapTiles tiles = save_.Tiles(0);
  EXPECT_TRUE(HasRiver(tiles[1]));
  EXPECT_FALSE(HasRiver(tiles[0]));
  EXPECT_EQ(LandmassOf(tiles[3]), 3);
  EXPECT_EQ(OwnerOf(tiles[3]), 7);
  EXPECT_EQ(OwnerOf(tiles[2]), kNoOwner);
}

TEST_F(TileLimitsTest, KeepOnlyTheTilesThatMeetEveryLimitGiven) {
  struct Case {
    const char* What;
    TileLimits Limits;
    std::vector<std::size_t> Tiles;
  };
  const Case cases[] = {
      {"no limit", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"owned by 0", Owners({0}), {0, 1, 8}},
      {"owned by 0 or 2", Owners({0, 2}), {0, 1, 4, 8}},
      {"owned by no one", Owners({kNoOwner}), {2, 5, 6, 7, 9}},
      {"on the island", Landmasses({3}), {3, 10, 11}},
      {"on the land or the island", Landmasses({1, 3}), {0, 1, 3, 4, 5, 8, 10, 11}},
      {"with a river", River(true), {1, 4, 11}},
      {"without a river", River(false), {0, 2, 3, 5, 6, 7, 8, 9, 10}},
      {"a rectangle", Area({{1, 0}, {4, 1}}), {1, 2, 4, 5}},
      {"a rectangle of one tile", Area({{3, 1}, {3, 1}}), {5}},
      {"a rectangle across the map's edge", Area({{6, 1}, {1, 2}}), {4, 7, 8, 11}},
      {"every limit at once", All(MapArea{{0, 0}, {7, 1}}, {0, 2}, {1}, true), {1, 4}},
      {"limits that nothing meets", All(std::nullopt, {7}, {1}, std::nullopt), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Within(c.Limits), c.Tiles) << c.What;
  EXPECT_EQ(Within(Area({{0, 0}, {7, 2}}), std::nullopt), std::vector<std::size_t>{})
      << "without the map's shape no tile is within an area";
}

// A change with limits, one tile at a time and many at a time, on a map long enough for both:
// the same tiles change either way, and only those within the limits.
TEST(ImprovementsChangeWithLimitsTest, ChangesTheSameTilesOneAndManyAtATime) {
  std::vector<TileBytes> tiles;
  for (int g = 0; g < 16 * 40 + 5; ++g) {
    tiles.push_back({static_cast<std::uint8_t>(g % 3 == 0 ? kGrassland | kRiver : kGrassland),
                     static_cast<std::uint8_t>(g % 7 == 0 ? 0x10 : 0), static_cast<std::uint8_t>(g % 4),
                     static_cast<std::uint8_t>(g % 9 == 0 ? 15 : g % 8)});
  }
  const BuiltSave built = testing::SaveWithTiles({.Version = 39}, {tiles});
  const SaveOnDisk file(SaveOnDisk::OfBytes{built.Bytes});
  SaveFile save;
  ASSERT_TRUE(save.OpenSave(file.Path()).IsLoaded());
  const Request request{AddOrRemove::Add, {4}, {kGrassland}, All(std::nullopt, {1, 2, kNoOwner}, {0, 3}, true)};
  const ImprovementsChange change(request, save.Tiles(0), std::nullopt);

  std::vector<std::uint8_t> expected;
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const int owner = g % 9 == 0 ? 15 : static_cast<int>(g % 8);
    const bool within = (owner == 1 || owner == 2 || owner == 15) && (g % 4 == 0 || g % 4 == 3) && g % 3 == 0;
    expected.push_back(within ? 0x10 : tiles[g].Improvements);
    EXPECT_EQ(change(g, tiles[g].Byte0, tiles[g].Improvements), expected.back()) << g;
  }
  const std::size_t changed = save.Tiles(0).ChangeImprovements([&](const TileBlock& block) { return change.ApplyTo(block); });
  EXPECT_EQ(save.Tiles(0).Improvements(), expected);
  std::size_t expectedChanged = 0;
  for (std::size_t g = 0; g < tiles.size(); ++g) expectedChanged += expected[g] != tiles[g].Improvements;
  EXPECT_EQ(changed, expectedChanged);
  EXPECT_GT(expectedChanged, 20u) << "the fixture should change tiles all along the map";
}

// The limits that a record tells are looked up for sixteen tiles at a time where the processor
// allows, one at a time for the rest: on a map of 21 x 16 + 5 tiles whose landmasses run through
// all 256 numbers and whose owners through all 16 values, every value must be looked up alike.
// The tiles kept are counted out here from how the map is made.
TEST(TilesWithinTest, EveryLandmassAndOwnerValueIsLookedUpAlike) {
  constexpr int kTiles = 21 * 16 + 5;
  const auto landmass = [](int g) { return g * 7 % 256; };
  const auto owner = [](int g) { return g % 16; };
  const auto river = [](int g) { return g % 3 == 0; };
  std::vector<TileBytes> tiles;
  for (int g = 0; g < kTiles; ++g) {
    tiles.push_back({static_cast<std::uint8_t>(river(g) ? kGrassland | kRiver : kGrassland), 0,
                     static_cast<std::uint8_t>(landmass(g)), static_cast<std::uint8_t>(owner(g))});
  }
  const BuiltSave built = testing::SaveWithTiles({.Version = 39}, {tiles});
  const SaveOnDisk file(SaveOnDisk::OfBytes{built.Bytes});
  SaveFile save;
  ASSERT_TRUE(save.OpenSave(file.Path()).IsLoaded());

  const auto check = [&](const TileLimits& limits, const auto& kept, const std::string& what) {
    const std::vector<std::uint8_t> within = TilesWithin(limits, save.Tiles(0), std::nullopt);
    ASSERT_EQ(within.size(), static_cast<std::size_t>(kTiles));
    int keptCount = 0;
    for (int g = 0; g < kTiles; ++g) {
      EXPECT_EQ(within[static_cast<std::size_t>(g)], kept(g) ? 0xFF : 0) << what << ", tile " << g;
      keptCount += kept(g);
    }
    EXPECT_GT(keptCount, 0) << what;
  };
  for (const int number : {0, 1, 7, 8, 15, 16, 31, 32, 100, 127, 128, 129, 135, 136, 200, 254, 255}) {
    check(Landmasses({number}), [&](int g) { return landmass(g) == number; }, "landmass " + std::to_string(number));
  }
  for (const int civilization : {0, 1, 2, 3, 4, 5, 6, 7, kNoOwner}) {
    check(Owners({civilization}), [&](int g) { return owner(g) == civilization; },
          "owner " + std::to_string(civilization));
  }
  check(River(true), river, "with a river");
  check(River(false), [&](int g) { return !river(g); }, "without a river");
  check(All(std::nullopt, {2, 5, kNoOwner}, {3, 130, 131, 140, 250}, false),
        [&](int g) {
          const int l = landmass(g);
          return (owner(g) == 2 || owner(g) == 5 || owner(g) == kNoOwner) &&
                 (l == 3 || l == 130 || l == 131 || l == 140 || l == 250) && !river(g);
        },
        "every limit a record tells");
  std::vector<int> half;
  for (int number = 0; number < 256; number += 2) half.push_back(number);
  check(All(std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7}, half, true),
        [&](int g) { return owner(g) <= 7 && landmass(g) % 2 == 0 && river(g); }, "the even landmasses");
}

TEST_F(TileLimitsTest, ApplyAndItsPreviewChangeOnlyTheTilesWithinTheLimits) {
  // Road on every Grassland tile of the island (landmass 3) that lies left of the map's middle or
  // across its edge: a rectangle from x 5 over the edge to x 1.
  const Request request{AddOrRemove::Add, {4}, {kGrassland}, All(MapArea{{5, 0}, {1, 2}}, {}, {1, 3}, std::nullopt)};
  EXPECT_EQ(CountChanges(save_, std::vector<Request>{request}), std::vector<std::size_t>{5});
  EXPECT_EQ(ApplyToMaps(save_, std::vector<Request>{request}), std::vector<std::size_t>{5});
  std::vector<std::uint8_t> expected(12, 0);
  for (const std::size_t g : {0, 3, 4, 8, 11}) expected[g] = 0x10;
  EXPECT_EQ(save_.Tiles(0).Improvements(), expected);
}

}  // namespace
}  // namespace tilewright
