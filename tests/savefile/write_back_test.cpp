// Writing the maps back: only what was asked changes, and every failure is reported.
#include <gtest/gtest.h>

#include <functional>

#include "savefile/save_file.h"
#include "support/faulty_file.h"
#include "support/case_name.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright {
namespace {

using testing::BuildSave;
using testing::BuiltSave;
using testing::SaveShape;
using Bytes = std::vector<std::uint8_t>;

// Flips some bits of every tile's Improvements in memory and in `expected` alike.
void EditEveryTile(SaveFile& save, const BuiltSave& built, Bytes& expected) {
  for (std::size_t k = 0; k < save.Maps().size(); ++k) {
    auto& tiles = save.Maps()[k].Tiles;
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      const auto changed = static_cast<std::uint8_t>(tiles[g].Improvements ^ (0x5A + g));
      tiles[g].Improvements = changed;
      expected[built.ImprovementsOffset(static_cast<std::int64_t>(k), static_cast<std::int64_t>(g))] = changed;
    }
  }
}

class RoundTripTest : public ::testing::TestWithParam<SaveShape> {};

TEST_P(RoundTripTest, WritesBackOnlyTheImprovementsThatChanged) {
  testing::TempDir dir;
  const BuiltSave built = BuildSave(GetParam());
  const auto path = dir / "game.sav";
  testing::WriteBytes(path, built.Bytes);

  SaveFile save;
  ASSERT_EQ(save.OpenSave(path.string()).Result, LoadOutcome::Kind::Loaded);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(testing::ReadBytes(path), built.Bytes) << "a write-back without edits must change nothing";

  Bytes expected = built.Bytes;
  EditEveryTile(save, built, expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(testing::ReadBytes(path), expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(testing::ReadBytes(path), expected) << "a second write-back writes the same bytes";
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, RoundTripTest,
                         ::testing::Values(SaveShape{.Version = 39, .TileCount = 11},
                                           SaveShape{.Version = 40, .TileCount = 1, .BytesAfter = 0},
                                           SaveShape{.Version = 44, .TileCount = 300, .Seed = 4},
                                           SaveShape{.Version = 49, .Count = 215, .TileCount = 5, .ExtraMaps = 3},
                                           SaveShape{.Version = 50, .Count = 7, .TileCount = 8, .ExtraMaps = 1},
                                           SaveShape{.Version = 50, .Count = 0, .TileCount = 2, .ExtraMaps = 5,
                                                     .BytesAfter = 0}));

struct ForeignChange {
  const char* Name;
  std::function<void(Bytes&, const BuiltSave&)> Apply;
};

const SaveShape kTwoMaps{.Version = 49, .Count = 2, .TileCount = 6, .ExtraMaps = 1, .BytesAfter = 9};

class ForeignChangeTest : public ::testing::TestWithParam<ForeignChange> {};

TEST_P(ForeignChangeTest, FileChangedByAnotherProgramIsNotWritten) {
  testing::TempDir dir;
  const BuiltSave built = BuildSave(kTwoMaps);
  const auto path = dir / "game.sav";
  testing::WriteBytes(path, built.Bytes);
  SaveFile save;
  ASSERT_EQ(save.OpenSave(path.string()).Result, LoadOutcome::Kind::Loaded);
  Bytes unused = built.Bytes;
  EditEveryTile(save, built, unused);

  Bytes newer = built.Bytes;
  GetParam().Apply(newer, built);
  testing::WriteBytes(path, newer);

  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Number, 1001);
  EXPECT_NE(outcome.Problem->Description.find("changed by another program"), std::string::npos);
  EXPECT_EQ(testing::ReadBytes(path), newer);
  EXPECT_TRUE(save.IsHeld());
}

INSTANTIATE_TEST_SUITE_P(
    AnyByteUpToTheLastMap, ForeignChangeTest,
    ::testing::Values(
        ForeignChange{"prefix", [](Bytes& b, const BuiltSave&) { b[100] ^= 1; }},
        ForeignChange{"version_word", [](Bytes& b, const BuiltSave&) { b[10] ^= 1; }},
        ForeignChange{"opaque_block", [](Bytes& b, const BuiltSave& s) { b[s.MapOffset(1) + 3] ^= 1; }},
        ForeignChange{"tile_terrain", [](Bytes& b, const BuiltSave& s) { b[s.TileOffset(0, 5)] ^= 1; }},
        ForeignChange{"tile_improvements", [](Bytes& b, const BuiltSave& s) { b[s.ImprovementsOffset(1, 0)] ^= 1; }},
        ForeignChange{"tile_last_byte", [](Bytes& b, const BuiltSave& s) { b[s.TileOffset(1, 5) + 5] ^= 1; }},
        ForeignChange{"trailer", [](Bytes& b, const BuiltSave& s) { b[s.MapOffset(1) - 1] ^= 1; }},
        ForeignChange{"longer", [](Bytes& b, const BuiltSave&) { b.push_back(0); }},
        ForeignChange{"shorter", [](Bytes& b, const BuiltSave&) { b.pop_back(); }},
        ForeignChange{"cut_inside_maps", [](Bytes& b, const BuiltSave& s) { b.resize(s.MapOffset(1) + 4); }}),
    testing::ByName());

TEST(WriteBackTest, BytesAfterTheLastMapMayChangeAndAreKept) {
  testing::TempDir dir;
  const BuiltSave built = BuildSave(kTwoMaps);
  const auto path = dir / "game.sav";
  testing::WriteBytes(path, built.Bytes);
  SaveFile save;
  ASSERT_EQ(save.OpenSave(path.string()).Result, LoadOutcome::Kind::Loaded);

  Bytes expected = built.Bytes;
  expected.back() ^= 0xFF;
  testing::WriteBytes(path, expected);
  EditEveryTile(save, built, expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(testing::ReadBytes(path), expected);
}

struct WriteFault {
  const char* Name;
  std::int64_t WritableBytes;
  bool FailFlush;
};

class WriteFaultTest : public ::testing::TestWithParam<WriteFault> {};

TEST_P(WriteFaultTest, FailedWriteIsReportedAndALaterWriteCompletesIt) {
  testing::TempDir dir;
  const BuiltSave built = BuildSave(kTwoMaps);
  const auto path = dir / "game.sav";
  testing::WriteBytes(path, built.Bytes);
  auto plan = std::make_shared<testing::FaultPlan>();
  SaveFile save(std::make_shared<testing::FaultyOpener>(plan));
  ASSERT_EQ(save.OpenSave(path.string()).Result, LoadOutcome::Kind::Loaded);
  Bytes expected = built.Bytes;
  EditEveryTile(save, built, expected);

  plan->WritableBytes = GetParam().WritableBytes;
  plan->FailFlush = GetParam().FailFlush;
  const WriteOutcome failed = save.WriteMaps();
  ASSERT_FALSE(failed.Succeeded());
  EXPECT_EQ(failed.Problem->Number, 61);
  EXPECT_NE(failed.Problem->Description.find(GetParam().FailFlush ? "Input/output error" : "No space left"),
            std::string::npos)
      << failed.Problem->Description;
  EXPECT_EQ(testing::ReadBytes(path).size(), built.Bytes.size()) << "a write-back never changes the length";

  // Once the device works again, the next write-back is not mistaken for a foreign change.
  *plan = testing::FaultPlan{.OpenFiles = plan->OpenFiles};
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(testing::ReadBytes(path), expected);
}

// kTwoMaps has maps of 7 * 6 opaque bytes and 6 * 6 tile bytes.
INSTANTIATE_TEST_SUITE_P(AtEveryStage, WriteFaultTest,
                         ::testing::Values(WriteFault{"nothing_written", 0, false},
                                           WriteFault{"inside_first_opaque_block", 10, false},
                                           WriteFault{"inside_first_tiles", 42 + 13, false},
                                           WriteFault{"inside_second_tiles", 2 * 42 + 36 + 7, false},
                                           WriteFault{"flush", std::numeric_limits<std::int64_t>::max(), true}),
                         testing::ByName());

TEST(WriteBackTest, WithoutAHeldFileNothingIsWrittenAndTheCallerIsTold) {
  SaveFile save;
  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Number, 1002);
}

}  // namespace
}  // namespace tilewright
