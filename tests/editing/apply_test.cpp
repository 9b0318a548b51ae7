// Apply from records to bytes on disk. Expected bytes are worked out here from the rules, tile by
// tile, not by calling the filter under test.
#include <gtest/gtest.h>

#include <functional>

#include "editing/apply.h"
#include "support/faulty_file.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright {
namespace {

using testing::BuildSave;
using testing::BuiltSave;
using Bytes = std::vector<std::uint8_t>;

class ApplyTest : public ::testing::Test {
 protected:
  BuiltSave Write(const testing::SaveShape& shape) {
    BuiltSave built = BuildSave(shape);
    testing::WriteBytes(path_, built.Bytes);
    return built;
  }
  void Load(SaveFile& save) { ASSERT_EQ(save.OpenSave(path_.string()).Result, LoadOutcome::Kind::Loaded); }
  Bytes OnDisk() const { return testing::ReadBytes(path_); }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "game.sav";
};

struct AddRemoveCase {
  const char* ApplyList;
  AddOrRemove Choice;
  std::uint8_t Before;
  std::uint8_t After;
};

TEST_F(ApplyTest, AddsOrRemovesTheMaskOnPickedTiles) {
  const AddRemoveCase cases[] = {
      {"8", AddOrRemove::Add, 0, 12},         {"8", AddOrRemove::Remove, 4, 0},     {"8", AddOrRemove::Remove, 13, 1},
      {"9", AddOrRemove::Remove, 67, 1},      {"9", AddOrRemove::Remove, 2, 0},     {"10", AddOrRemove::Remove, 131, 1},
      {"10", AddOrRemove::Add, 1, 131},       {"", AddOrRemove::Add, 77, 77},       {"", AddOrRemove::Remove, 77, 77},
      {"0.1.2.3.4.5.6.7.8.9.10", AddOrRemove::Remove, 0xFF, 0},        {"0.1.2.3.4.5.6.7", AddOrRemove::Add, 0, 0xFF},
      {"4.5", AddOrRemove::Add, 0x10, 0x30},  {"6", AddOrRemove::Remove, 0x02, 0x02},
  };
  for (const AddRemoveCase& c : cases) {
    BuiltSave built = BuildSave({.Version = 39, .TileCount = 1});
    built.Bytes[built.TileOffset(0, 0)] = 0x32;  // Grassland with flags
    built.Bytes[built.ImprovementsOffset(0, 0)] = c.Before;
    testing::WriteBytes(path_, built.Bytes);
    SaveFile save;
    Load(save);
    Settings settings;
    settings.Record(1) = {AddOrRemove::Add, c.ApplyList, "2"};

    ASSERT_TRUE(Apply(save, settings, c.Choice, {}).Succeeded());
    Bytes expected = built.Bytes;
    expected[built.ImprovementsOffset(0, 0)] = c.After;
    EXPECT_EQ(OnDisk(), expected) << "ApplyList " << c.ApplyList << ", choice " << static_cast<int>(c.Choice) << ", before "
                                  << int(c.Before);
  }
}

TEST_F(ApplyTest, EachMapFollowsItsOwnRecordAndTheChoiceShown) {
  const BuiltSave built = Write({.Version = 50, .Count = 3, .TileCount = 700, .ExtraMaps = 1, .Seed = 11});
  SaveFile save;
  Load(save);
  Settings settings;
  // The records' own AddRemove is not what decides: the choice given to Apply is.
  settings.Record(1) = {AddOrRemove::Add, "8.4", "2.20"};       // Farmland, Road; Grassland or Airbase
  settings.Record(2) = {AddOrRemove::Add, "7", "0.9.11.19"};    // Pollution; Desert, Jungle, Unit or Farmland
  settings.Record(3) = {AddOrRemove::Remove, "0.1.2", "0.1.2.3.4.5.6.7.8.9.10"};  // no third map: untouched

  const auto terrain = [&](std::int64_t map, std::int64_t tile) { return built.Bytes[built.TileOffset(map, tile)] & 0x0F; };
  const auto has = [](std::uint8_t value, std::uint8_t bits) { return (value & bits) == bits; };
  Bytes expected = built.Bytes;
  for (std::int64_t g = 0; g < 700; ++g) {
    std::uint8_t& first = expected[built.ImprovementsOffset(0, g)];
    if (terrain(0, g) == 2 || has(first, 0x42)) first = static_cast<std::uint8_t>(first & ~(0x0C | 0x10));
    std::uint8_t& second = expected[built.ImprovementsOffset(1, g)];
    if (terrain(1, g) == 0 || terrain(1, g) == 9 || has(second, 0x01) || has(second, 0x0C)) {
      second = static_cast<std::uint8_t>(second & ~0x80);
    }
  }
  ASSERT_NE(expected, built.Bytes) << "the fixture should pick some tiles";

  int clears = 0;
  const auto clearSelections = [&] {
    ++clears;
    EXPECT_EQ(settings.Record(1), MapSettings{}) << "records are emptied before the lists are cleared";
    EXPECT_EQ(settings.Record(2), MapSettings{});
    EXPECT_EQ(OnDisk(), built.Bytes) << "the lists are cleared before the write-back";
  };
  ASSERT_TRUE(Apply(save, settings, AddOrRemove::Remove, clearSelections).Succeeded());
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_EQ(settings.Record(1), MapSettings{});
  EXPECT_EQ(settings.Record(2), MapSettings{});
  EXPECT_EQ(settings.Record(3).ApplyList, "0.1.2") << "records past the last map are not touched";

  ASSERT_TRUE(Apply(save, settings, AddOrRemove::Add, {}).Succeeded());
  EXPECT_EQ(OnDisk(), expected) << "a second Apply has no requests left";
}

TEST_F(ApplyTest, MapsBeyondTheFourthAreLeftAlone) {
  const BuiltSave built = Write({.Version = 49, .TileCount = 40, .ExtraMaps = 5});
  SaveFile save;
  Load(save);
  Settings settings;
  for (int record = 1; record <= 4; ++record) settings.Record(record) = {AddOrRemove::Add, "0.1.2.3.4.5.6.7", "11"};

  ASSERT_TRUE(Apply(save, settings, AddOrRemove::Remove, {}).Succeeded());
  const Bytes after = OnDisk();
  for (std::int64_t map = 0; map < 6; ++map) {
    for (std::int64_t g = 0; g < 40; ++g) {
      const std::uint8_t before = built.Bytes[built.ImprovementsOffset(map, g)];
      const std::uint8_t want = (map < 4 && (before & 1)) ? 0 : before;
      EXPECT_EQ(after[built.ImprovementsOffset(map, g)], want) << "map " << map << " tile " << g;
    }
  }
}

TEST_F(ApplyTest, ReturnsTheWriteBacksFailure) {
  Write({.Version = 44, .TileCount = 30});
  auto plan = std::make_shared<testing::FaultPlan>();
  SaveFile save(std::make_shared<testing::FaultyOpener>(plan));
  Load(save);
  plan->WritableBytes = 0;
  Settings settings;
  settings.Record(1) = {AddOrRemove::Add, "4", "0.1.2.3.4.5.6.7.8.9.10"};
  const WriteOutcome outcome = Apply(save, settings, AddOrRemove::Add, {});
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Number, 61);
}

}  // namespace
}  // namespace tilewright
