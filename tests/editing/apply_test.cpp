// Apply from requests to bytes on disk. Expected bytes are worked out here from the rules, tile by
// tile, not by calling the filter under test.
#include <gtest/gtest.h>

#include "editing/apply.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::BuiltSave;
using testing::SaveOnDisk;
using Bytes = std::vector<std::uint8_t>;

void Load(SaveFile& save, const SaveOnDisk& file) {
  ASSERT_TRUE(save.OpenSave(file.Path()).IsLoaded());
}

// A map's request as rows of the two lists.
struct Rows {
  std::vector<int> Apply;
  std::vector<int> Improve;
};

// The requests of the maps, in turn, each with the one choice that serves every map.
std::vector<Request> RequestsOf(const std::vector<Rows>& maps, AddOrRemove choice) {
  std::vector<Request> requests;
  for (const Rows& rows : maps) requests.push_back({choice, rows.Apply, rows.Improve, {}});
  return requests;
}

// The in-memory edit, then the write-back, as the window's Apply command runs them.
std::vector<std::size_t> ApplyAndWrite(SaveFile& save, const std::vector<Rows>& maps, AddOrRemove choice) {
  std::vector<std::size_t> changed = ApplyToMaps(save, RequestsOf(maps, choice));
  EXPECT_TRUE(save.WriteMaps().Succeeded());
  return changed;
}

struct MaskCase {
  std::vector<int> ApplyRows;
  AddOrRemove Choice;
  std::uint8_t Before;
  std::uint8_t After;
};

TEST(ApplyTest, AddsOrRemovesTheMaskOnPickedTiles) {
  const MaskCase cases[] = {
      {{8}, AddOrRemove::Add, 0, 12},         {{8}, AddOrRemove::Remove, 4, 0},   {{8}, AddOrRemove::Remove, 13, 1},
      {{9}, AddOrRemove::Remove, 67, 1},      {{9}, AddOrRemove::Remove, 2, 0},   {{10}, AddOrRemove::Remove, 131, 1},
      {{10}, AddOrRemove::Add, 1, 131},       {{}, AddOrRemove::Add, 77, 77},     {{}, AddOrRemove::Remove, 77, 77},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, AddOrRemove::Remove, 0xFF, 0},
      {{0, 1, 2, 3, 4, 5, 6, 7}, AddOrRemove::Add, 0, 0xFF},
      {{4, 5}, AddOrRemove::Add, 0x10, 0x30}, {{6}, AddOrRemove::Remove, 0x02, 0x02},
  };
  for (const MaskCase& c : cases) {
    BuiltSave built = testing::BuildSave({.Version = 39, .TileCount = 1});
    built.Bytes[built.TileOffset(0, 0)] = 0x32;  // Grassland with flags
    built.Bytes[built.ImprovementsOffset(0, 0)] = c.Before;
    const SaveOnDisk file(SaveOnDisk::OfBytes{built.Bytes});
    SaveFile save;
    Load(save, file);
    const auto changed = ApplyAndWrite(save, {{c.ApplyRows, {2}}}, c.Choice);
    Bytes expected = built.Bytes;
    expected[built.ImprovementsOffset(0, 0)] = c.After;
    EXPECT_EQ(file.OnDisk(), expected) << c.ApplyRows.size() << " rows, choice " << static_cast<int>(c.Choice)
                                       << ", before " << int(c.Before);
    EXPECT_EQ(changed, std::vector<std::size_t>{c.Before != c.After ? 1u : 0u});
  }
}

TEST(ApplyTest, EachMapFollowsItsOwnRequestAndTheChoiceGiven) {
  const SaveOnDisk file({.Version = 50, .Count = 3, .TileCount = 700, .ExtraMaps = 1, .Seed = 11});
  const BuiltSave& built = file.Built();
  SaveFile save;
  Load(save, file);
  const std::vector<Rows> requests = {
      {{8, 4}, {2, 20}},      // Farmland, Road; Grassland or Airbase
      {{7}, {0, 9, 11, 19}},  // Pollution; Desert, Jungle, Unit or Farmland
      {{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // no third map: nothing
  };

  const auto terrain = [&](std::int64_t map, std::int64_t tile) { return built.Bytes[built.TileOffset(map, tile)] & 0x0F; };
  const auto has = [](std::uint8_t value, std::uint8_t bits) { return (value & bits) == bits; };
  Bytes expected = built.Bytes;
  std::vector<std::size_t> expectedChanges(2, 0);
  for (std::int64_t g = 0; g < 700; ++g) {
    std::uint8_t& first = expected[built.ImprovementsOffset(0, g)];
    if (terrain(0, g) == 2 || has(first, 0x42)) {
      const auto next = static_cast<std::uint8_t>(first & ~(0x0C | 0x10));
      expectedChanges[0] += next != first;
      first = next;
    }
    std::uint8_t& second = expected[built.ImprovementsOffset(1, g)];
    if (terrain(1, g) == 0 || terrain(1, g) == 9 || has(second, 0x01) || has(second, 0x0C)) {
      const auto next = static_cast<std::uint8_t>(second & ~0x80);
      expectedChanges[1] += next != second;
      second = next;
    }
  }
  ASSERT_GT(expectedChanges[0], 0u) << "the fixture should change some tiles of each map";
  ASSERT_GT(expectedChanges[1], 0u);

  EXPECT_EQ(CountChanges(save, RequestsOf(requests, AddOrRemove::Remove)), expectedChanges)
      << "the preview counts alike";
  EXPECT_EQ(file.OnDisk(), built.Bytes) << "a preview changes nothing";
  EXPECT_EQ(ApplyAndWrite(save, requests, AddOrRemove::Remove), expectedChanges);
  EXPECT_EQ(file.OnDisk(), expected);

  EXPECT_EQ(CountChanges(save, {}), (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(ApplyAndWrite(save, {{}, {}}, AddOrRemove::Add), (std::vector<std::size_t>{0, 0}));
  EXPECT_EQ(file.OnDisk(), expected) << "empty requests change nothing";
}

TEST(ApplyTest, MapsBeyondTheFourthAreLeftAlone) {
  const SaveOnDisk file({.Version = 49, .TileCount = 40, .ExtraMaps = 5});
  const BuiltSave& built = file.Built();
  SaveFile save;
  Load(save, file);
  const Rows unitsGo = {{0, 1, 2, 3, 4, 5, 6, 7}, {11}};
  const auto changed = ApplyAndWrite(save, std::vector<Rows>(6, unitsGo), AddOrRemove::Remove);
  ASSERT_EQ(changed.size(), 6u);
  EXPECT_EQ(changed[4], 0u);
  EXPECT_EQ(changed[5], 0u);
  const Bytes after = file.OnDisk();
  for (std::int64_t map = 0; map < 6; ++map) {
    for (std::int64_t g = 0; g < 40; ++g) {
      const std::uint8_t before = built.Bytes[built.ImprovementsOffset(map, g)];
      const std::uint8_t want = (map < 4 && (before & 1)) ? 0 : before;
      EXPECT_EQ(after[built.ImprovementsOffset(map, g)], want) << "map " << map << " tile " << g;
    }
  }
}

}  // namespace
}  // namespace tilewright
