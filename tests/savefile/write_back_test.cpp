// Writing the maps back: only what was asked changes, and every failure is reported.
#include <gtest/gtest.h>

#include <functional>

#include "savefile/save_file.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::BuiltSave;
using testing::SaveOnDisk;
using testing::SaveShape;
using Bytes = std::vector<std::uint8_t>;

// Flips some bits of every tile's Improvements in memory and in `expected` alike.
void EditEveryTile(SaveFile& save, const BuiltSave& built, Bytes& expected, std::uint8_t salt = 0x5A) {
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    const MapTiles tiles = save.Tiles(k);
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      const auto changed = static_cast<std::uint8_t>(tiles[g].Improvements ^ (salt + g));
      tiles.SetImprovements(g, changed);
      expected[built.ImprovementsOffset(static_cast<std::int64_t>(k), static_cast<std::int64_t>(g))] = changed;
    }
  }
}

void Load(SaveFile& save, const SaveOnDisk& file) {
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ASSERT_EQ(outcome.Result, LoadOutcome::Kind::Loaded) << outcome.Problem.Description;
}

class RoundTripTest : public ::testing::TestWithParam<SaveShape> {};

TEST_P(RoundTripTest, WritesBackOnlyTheImprovementsThatChanged) {
  const SaveOnDisk file(GetParam());
  SaveFile save;
  Load(save, file);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(file.OnDisk(), file.Original()) << "a write-back without edits must change nothing";

  Bytes expected = file.Original();
  EditEveryTile(save, file.Built(), expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(file.OnDisk(), expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(file.OnDisk(), expected) << "a second write-back writes the same bytes";

  EditEveryTile(save, file.Built(), expected, 0x33);
  ASSERT_TRUE(save.WriteMaps().Succeeded()) << "what this program wrote is not another program's change";
  EXPECT_EQ(file.OnDisk(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, RoundTripTest,
                         ::testing::Values(SaveShape{.Version = 39, .TileCount = 11},
                                           SaveShape{.Version = 40, .TileCount = 1, .BytesAfter = 0},
                                           SaveShape{.Version = 44, .TileCount = 300, .Seed = 4},
                                           SaveShape{.Version = 49, .Count = 215, .TileCount = 5, .ExtraMaps = 3},
                                           SaveShape{.Version = 50, .Count = 7, .TileCount = 8, .ExtraMaps = 1},
                                           SaveShape{.Version = 50, .Count = 0, .TileCount = 2, .ExtraMaps = 5,
                                                     .BytesAfter = 0},
                                           // Large enough that the file is checked in several pieces,
                                           // whose ends fall inside the tile records.
                                           SaveShape{.Version = 49, .Count = 3, .TileCount = 30001, .ExtraMaps = 1}));

// Another program's save, made between this program's load and its write-back.
struct ForeignChange {
  const char* Name;
  std::function<void(Bytes&, const BuiltSave&)> Apply;
};

const SaveShape kTwoMaps{.Version = 49, .Count = 2, .TileCount = 6, .ExtraMaps = 1, .BytesAfter = 9};

const ForeignChange kForeignChanges[] = {
    {"prefix", [](Bytes& b, const BuiltSave&) { b[100] ^= 1; }},
    {"version_word", [](Bytes& b, const BuiltSave&) { b[10] ^= 1; }},
    {"opaque_block", [](Bytes& b, const BuiltSave& s) { b[s.MapOffset(1) + 3] ^= 1; }},
    {"tile_terrain", [](Bytes& b, const BuiltSave& s) { b[s.TileOffset(0, 5)] ^= 1; }},
    {"tile_improvements", [](Bytes& b, const BuiltSave& s) { b[s.ImprovementsOffset(1, 0)] ^= 1; }},
    {"tile_last_byte", [](Bytes& b, const BuiltSave& s) { b[s.TileOffset(1, 5) + 5] ^= 1; }},
    {"trailer", [](Bytes& b, const BuiltSave& s) { b[s.MapOffset(1) - 1] ^= 1; }},
    {"longer", [](Bytes& b, const BuiltSave&) { b.push_back(0); }},
    {"shorter", [](Bytes& b, const BuiltSave&) { b.pop_back(); }},
    {"cut_inside_maps", [](Bytes& b, const BuiltSave& s) { b.resize(s.MapOffset(1) + 4); }},
};

class ForeignChangeTest : public ::testing::TestWithParam<ForeignChange> {};

TEST_P(ForeignChangeTest, FileChangedByAnotherProgramIsNotWritten) {
  const SaveOnDisk file(kTwoMaps);
  SaveFile save;
  Load(save, file);
  Bytes unused = file.Original();
  EditEveryTile(save, file.Built(), unused);

  Bytes newer = file.Original();
  GetParam().Apply(newer, file.Built());
  file.Overwrite(newer);

  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::ChangedOnDisk);
  EXPECT_NE(outcome.Problem->Description.find("changed by another program"), std::string::npos);
  EXPECT_EQ(file.OnDisk(), newer);
  EXPECT_TRUE(save.IsHeld());
}

INSTANTIATE_TEST_SUITE_P(AnyByteUpToTheLastMap, ForeignChangeTest, ::testing::ValuesIn(kForeignChanges),
                         testing::ByName());

// Two maps loaded through a file that fails on cue, with every tile's Improvements edited.
struct EditedThroughFaultyFile {
  EditedThroughFaultyFile() {
    Load(save, file);
    EditEveryTile(save, file.Built(), meant);
  }
  // Lets every later write and flush through again.
  void Mend() const {
    plan->WritableBytes = std::numeric_limits<std::int64_t>::max();
    plan->FailFlush = false;
  }

  const SaveOnDisk file{kTwoMaps};
  const std::shared_ptr<testing::FaultPlan> plan = std::make_shared<testing::FaultPlan>();
  SaveFile save{std::make_shared<testing::FaultyOpener>(plan)};
  Bytes meant = file.Original();  // the file as the edit means it to be
};

// The check goes through a large file piece by piece, putting the present Improvements into each
// piece it has found unchanged. A change found after other pieces must leave nothing of that
// behind: once the other program's change is undone, the next write-back succeeds. The change is
// put near either end, so that some pieces are checked before it whichever way the check goes.
struct ChangedByte {
  const char* Name;
  std::function<std::int64_t(const BuiltSave&)> Offset;
};

class ChangeInALargeFileTest : public ::testing::TestWithParam<ChangedByte> {};

TEST_P(ChangeInALargeFileTest, LeavesThePiecesCheckedBeforeItAsOnDisk) {
  const SaveOnDisk file(SaveShape{.Version = 50, .Count = 1, .TileCount = 32767, .ExtraMaps = 3, .BytesAfter = 5});
  SaveFile save;
  Load(save, file);
  Bytes expected = file.Original();
  EditEveryTile(save, file.Built(), expected);

  Bytes newer = file.Original();
  newer[static_cast<std::size_t>(GetParam().Offset(file.Built()))] ^= 0x40;
  file.Overwrite(newer);
  const WriteOutcome refused = save.WriteMaps();
  ASSERT_FALSE(refused.Succeeded());
  EXPECT_EQ(refused.Problem->Kind, FailureKind::ChangedOnDisk);
  EXPECT_EQ(file.OnDisk(), newer);

  file.Overwrite(file.Original());
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(file.OnDisk(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    NearEitherEnd, ChangeInALargeFileTest,
    ::testing::Values(ChangedByte{"prefix", [](const BuiltSave&) { return std::int64_t{200}; }},
                      ChangedByte{"first_map", [](const BuiltSave& s) { return s.TileOffset(0, 5); }},
                      ChangedByte{"last_map", [](const BuiltSave& s) { return s.TileOffset(3, 32000); }}),
    testing::ByName());

// A write that failed part way leaves some Improvements as they were and some as that write
// meant them. That is no reason to let any other change through.
struct ChangeAfterFailedWrite {
  const char* Name;
  std::function<void(Bytes& onDisk, const Bytes& meant, const BuiltSave&)> Apply;
};

class ChangeAfterFailedWriteTest : public ::testing::TestWithParam<ChangeAfterFailedWrite> {};

TEST_P(ChangeAfterFailedWriteTest, IsStillRefused) {
  EditedThroughFaultyFile edit;
  // The write stops inside the first map's tiles: some of them have their new Improvements.
  edit.plan->WritableBytes = 7 * 6 + 6 * 3;
  ASSERT_FALSE(edit.save.WriteMaps().Succeeded());
  Bytes newer = edit.file.OnDisk();
  ASSERT_NE(newer, edit.file.Original()) << "the failed write should have reached the disk in part";
  GetParam().Apply(newer, edit.meant, edit.file.Built());
  edit.file.Overwrite(newer);

  edit.Mend();
  const WriteOutcome outcome = edit.save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::ChangedOnDisk);
  EXPECT_EQ(edit.file.OnDisk(), newer);
}

INSTANTIATE_TEST_SUITE_P(
    AnyOtherChange, ChangeAfterFailedWriteTest,
    ::testing::Values(
        ChangeAfterFailedWrite{"prefix", [](Bytes& b, const Bytes&, const BuiltSave&) { b[200] ^= 1; }},
        ChangeAfterFailedWrite{"terrain_of_a_tile_written",
                               [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(0, 1)] ^= 1; }},
        ChangeAfterFailedWrite{"opaque_block_of_a_map_not_reached",
                               [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapOffset(1) + 1] ^= 1; }},
        ChangeAfterFailedWrite{"improvements_no_write_meant",
                               [](Bytes& b, const Bytes& meant, const BuiltSave& s) {
                                 // Neither the value it had nor the one the failed write meant.
                                 const auto at = s.ImprovementsOffset(0, 1);
                                 std::uint8_t other = 0;
                                 while (other == s.Bytes[at] || other == meant[at]) ++other;
                                 b[at] = other;
                               }},
        ChangeAfterFailedWrite{"improvements_meant_for_another_tile",
                               [](Bytes& b, const Bytes& meant, const BuiltSave& s) {
                                 // Tile 4 of map 1 gets what the failed write meant for tile 5.
                                 const auto at = s.ImprovementsOffset(1, 4);
                                 b[at] = meant[s.ImprovementsOffset(1, 5)];
                               }},
        ChangeAfterFailedWrite{"longer", [](Bytes& b, const Bytes&, const BuiltSave&) { b.push_back(1); }}),
    testing::ByName());

TEST(WriteBackTest, BytesAfterTheLastMapMayChangeAndAreKept) {
  const SaveOnDisk file(kTwoMaps);
  SaveFile save;
  Load(save, file);

  Bytes expected = file.Original();
  expected.back() ^= 0xFF;
  file.Overwrite(expected);
  EditEveryTile(save, file.Built(), expected);
  ASSERT_TRUE(save.WriteMaps().Succeeded());
  EXPECT_EQ(file.OnDisk(), expected);
}

struct WriteFault {
  const char* Name;
  std::int64_t WritableBytes;
  bool FailFlush;
};

class WriteFaultTest : public ::testing::TestWithParam<WriteFault> {};

TEST_P(WriteFaultTest, FailedWriteIsReportedAndALaterWriteCompletesIt) {
  EditedThroughFaultyFile edit;
  edit.plan->WritableBytes = GetParam().WritableBytes;
  edit.plan->FailFlush = GetParam().FailFlush;
  const WriteOutcome failed = edit.save.WriteMaps();
  ASSERT_FALSE(failed.Succeeded());
  EXPECT_EQ(failed.Problem->Number, 61);
  EXPECT_EQ(failed.Problem->Description,
            std::string("The file could not be written; it may now be only partly saved: ") +
                (GetParam().FailFlush ? "Input/output error." : "No space left on device."));
  EXPECT_EQ(edit.file.OnDisk().size(), edit.file.Original().size()) << "a write-back never changes the length";

  // Once the device works again, the next write-back is not mistaken for a foreign change.
  edit.Mend();
  ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
  EXPECT_EQ(edit.file.OnDisk(), edit.meant);
}

// kTwoMaps has maps of 7 * 6 opaque bytes and 6 * 6 tile bytes.
INSTANTIATE_TEST_SUITE_P(AtEveryStage, WriteFaultTest,
                         ::testing::Values(WriteFault{"nothing_written", 0, false},
                                           WriteFault{"inside_first_opaque_block", 10, false},
                                           WriteFault{"inside_first_tiles", 42 + 13, false},
                                           WriteFault{"inside_second_tiles", 2 * 42 + 36 + 7, false},
                                           WriteFault{"flush", std::numeric_limits<std::int64_t>::max(), true}),
                         testing::ByName());

TEST(WriteBackTest, TwoFailedWritesThenOneThatWorks) {
  EditedThroughFaultyFile edit;
  edit.plan->WritableBytes = 7 * 6 + 6 * 5;
  ASSERT_FALSE(edit.save.WriteMaps().Succeeded());
  EditEveryTile(edit.save, edit.file.Built(), edit.meant, 0x22);
  edit.plan->WritableBytes = edit.plan->BytesWritten + 7 * 6 + 6 * 2;
  ASSERT_FALSE(edit.save.WriteMaps().Succeeded());

  edit.Mend();
  ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
  EXPECT_EQ(edit.file.OnDisk(), edit.meant);
}

TEST(WriteBackTest, AFailedReadBackIsReportedAndNothingIsWritten) {
  for (const bool failLength : {false, true}) {
    EditedThroughFaultyFile edit;
    edit.plan->FailReads = !failLength;
    edit.plan->FailLength = failLength;
    const WriteOutcome outcome = edit.save.WriteMaps();
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Problem->Number, 57);
    EXPECT_EQ(outcome.Problem->Description, "The file could not be read: Input/output error.");
    EXPECT_EQ(edit.plan->BytesWritten, 0);
    EXPECT_EQ(edit.file.OnDisk(), edit.file.Original());
  }
}

TEST(WriteBackTest, WithoutAHeldFileNothingIsWrittenAndTheCallerIsTold) {
  SaveFile save;
  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::NoFileHeld);
}

}  // namespace
}  // namespace tilewright
