// Writing the maps back: only what was asked changes, and every failure is reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "savefile/save_file.h"
#include "support/outcome_printing.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::BuiltSave;
using testing::SaveOnDisk;
using testing::SaveShape;
using Bytes = std::vector<std::uint8_t>;

// Flips some bits of every tile's Improvements in memory and in `expected` alike. Maps are
// changed both ways there are: the even ones all at once, as Apply does, the odd ones tile by
// tile.
void EditEveryTile(SaveFile& save, const BuiltSave& built, Bytes& expected, std::uint8_t salt = 0x5A) {
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    const auto expect = [&](std::size_t g, std::uint8_t value) {
      expected[built.ImprovementsOffset(static_cast<std::int64_t>(k), static_cast<std::int64_t>(g))] = value;
    };
    const MapTiles tiles = save.Tiles(k);
    if (k % 2 == 0) {
      tiles.ChangeImprovements([&](const TileBlock& block) {
        for (std::size_t g = 0; g < block.Count; ++g) {
          const std::uint8_t present = block.Present != nullptr ? block.Present[g] : block.Records[g * 6 + 1];
          if (block.Kept != nullptr) block.Kept[g] = present;
          block.Next[g] = static_cast<std::uint8_t>(present ^ (salt + g));
          expect(g, block.Next[g]);
        }
        return block.Count;
      });
    } else {
      for (std::size_t g = 0; g < tiles.size(); ++g) {
        const auto changed = static_cast<std::uint8_t>(tiles[g].Improvements ^ (salt + g));
        tiles.SetImprovements(g, changed);
        expect(g, changed);
      }
    }
  }
}

void Load(SaveFile& save, const SaveOnDisk& file) {
  const LoadOutcome outcome = save.OpenSave(file.Path());
  ASSERT_TRUE(outcome.IsLoaded()) << outcome;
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

const SaveShape kTwoMaps{.Version = 49, .Count = 2, .TileCount = 6, .ExtraMaps = 1, .BytesAfter = 9};
// The same, ending with its last map.
const SaveShape kTwoMapsNothingAfter{.Version = 49, .Count = 2, .TileCount = 6, .ExtraMaps = 1, .BytesAfter = 0};
// Large enough that the file is read back in several pieces, whose ends fall inside tile records.
const SaveShape kLargest{.Version = 50, .Count = 1, .TileCount = 32767, .ExtraMaps = 3, .BytesAfter = 5};

// A file loaded through a file that fails on cue, with every tile's Improvements edited.
struct EditedThroughFaultyFile {
  explicit EditedThroughFaultyFile(const SaveShape& shape = kTwoMaps) : file(shape) {
    Load(save, file);
    EditEveryTile(save, file.Built(), meant);
  }
  // Lets every later read, write and flush through again.
  void Mend() const {
    plan->WritableBytes = std::numeric_limits<std::int64_t>::max();
    plan->ReadableBytes = std::numeric_limits<std::int64_t>::max();
    plan->FailFlush = false;
    plan->FailReads = false;
    plan->FailLength = false;
  }
  // Makes the next write-back fail inside the first map's tiles, after three of them, so that it
  // reaches the disk in part.
  void FailNextWriteInPart() const {
    const BuiltSave& built = file.Built();
    plan->WritableBytes = plan->BytesWritten + built.TileOffset(0, 3) - built.MapOffset(0);
  }

  const SaveOnDisk file;
  const std::shared_ptr<testing::FaultPlan> plan = std::make_shared<testing::FaultPlan>();
  SaveFile save{std::make_shared<testing::FaultyOpener>(plan)};
  Bytes meant = file.Original();  // the file as the edit means it to be
};

// What this program did to the file between its load and another program's save.
enum class Before {
  Nothing,
  AFailedWrite,           // a write-back that stopped inside the first map's tiles
  AFailedFlush,           // a write-back whose bytes were written but not flushed
  AFailedThenAGoodWrite,  // a failed write-back, then one of other values that succeeded
};

// Another program's save, made between this program's load (or last write-back) and its next
// write-back. `failedMeant` is the file as the failed write-back meant it, if there was one.
struct ForeignChange {
  const char* Name;
  SaveShape Shape;
  Before History;
  std::function<void(Bytes& onDisk, const Bytes& failedMeant, const BuiltSave&)> Apply;
};

class ForeignChangeTest : public ::testing::TestWithParam<ForeignChange> {};

TEST_P(ForeignChangeTest, IsRefusedAndKeptAndNothingOfTheRefusalStaysBehind) {
  const ForeignChange& change = GetParam();
  EditedThroughFaultyFile edit(change.Shape);
  const BuiltSave& built = edit.file.Built();
  const Bytes failedMeant = edit.meant;
  if (change.History == Before::AFailedWrite || change.History == Before::AFailedThenAGoodWrite) {
    edit.FailNextWriteInPart();
    ASSERT_FALSE(edit.save.WriteMaps().Succeeded());
    ASSERT_NE(edit.file.OnDisk(), edit.file.Original()) << "the failed write should have reached the disk in part";
    edit.Mend();
  }
  if (change.History == Before::AFailedFlush) {
    edit.plan->FailFlush = true;
    ASSERT_FALSE(edit.save.WriteMaps().Succeeded());
    edit.Mend();
  }
  if (change.History == Before::AFailedThenAGoodWrite) {
    EditEveryTile(edit.save, built, edit.meant, 0x33);
    ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
    ASSERT_EQ(edit.file.OnDisk(), edit.meant);
  }

  const Bytes before = edit.file.OnDisk();
  Bytes newer = before;
  change.Apply(newer, failedMeant, built);
  ASSERT_NE(newer, before) << "the case changes nothing";
  edit.file.Overwrite(newer);

  const WriteOutcome refused = edit.save.WriteMaps();
  ASSERT_FALSE(refused.Succeeded());
  EXPECT_EQ(refused.Problem->Kind, FailureKind::ChangedOnDisk);
  EXPECT_EQ(edit.file.OnDisk(), newer);
  EXPECT_TRUE(edit.save.IsHeld());

  // Once the other program's change is undone, the next write-back writes the edit: the refused
  // one left nothing behind that would pass for the file on disk.
  edit.file.Overwrite(before);
  ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
  EXPECT_EQ(edit.file.OnDisk(), edit.meant);
}

// The Improvements byte of tile 1 of map 0 with a value that is neither the one on disk nor the
// one the failed write meant.
void ImprovementsNoWriteMeant(Bytes& b, const Bytes& meant, const BuiltSave& s) {
  const auto at = static_cast<std::size_t>(s.ImprovementsOffset(0, 1));
  std::uint8_t other = 0;
  while (other == b[at] || other == meant[at] || other == s.Bytes[at]) ++other;
  b[at] = other;
}

const ForeignChange kForeignChanges[] = {
    {"prefix", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b[100] ^= 1; }},
    {"version_word", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b[10] ^= 1; }},
    {"opaque_block", kTwoMaps, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapOffset(1) + 3] ^= 1; }},
    {"tile_terrain", kTwoMaps, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(0, 5)] ^= 1; }},
    {"tile_improvements", kTwoMaps, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.ImprovementsOffset(1, 0)] ^= 1; }},
    {"tile_last_byte", kTwoMaps, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(1, 5) + 5] ^= 1; }},
    {"trailer", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapOffset(1) - 1] ^= 1; }},
    // The maps' last byte ends the file, or bytes the maps do not hold follow it; every one is
    // compared.
    {"maps_last_byte_ending_the_file", kTwoMapsNothingAfter, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapsEnd() - 1] ^= 1; }},
    {"maps_last_byte", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapsEnd() - 1] ^= 1; }},
    {"after_the_last_map", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapsEnd()] ^= 1; }},
    {"file_last_byte", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b.back() ^= 1; }},
    {"longer", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b.push_back(0); }},
    {"shorter", kTwoMaps, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b.pop_back(); }},
    {"cut_inside_maps", kTwoMaps, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b.resize(s.MapOffset(1) + 4); }},
    // The file is read back piece by piece, and each piece found unchanged gets the present
    // Improvements put in. A change near either end is found after some other pieces, whichever
    // way the check goes.
    {"large_file_prefix", kLargest, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b[200] ^= 0x40; }},
    {"large_file_first_map", kLargest, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(0, 5)] ^= 0x40; }},
    {"large_file_last_map", kLargest, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(3, 32000)] ^= 0x40; }},
    {"large_file_after_the_last_map", kLargest, Before::Nothing, [](Bytes& b, const Bytes&, const BuiltSave&) { b.back() ^= 0x40; }},
    // The file is read back in pieces of 64 KiB: the last byte of one in the middle.
    {"large_file_last_byte_of_a_piece", kLargest, Before::Nothing,
     [](Bytes& b, const Bytes&, const BuiltSave&) { b[3 * 64 * 1024 - 1] ^= 0x40; }},
    // A write that failed part way leaves some Improvements as they were and some as that write
    // meant them. That is no reason to let any other change through.
    {"after_failed_write_prefix", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes&, const BuiltSave&) { b[200] ^= 1; }},
    {"after_failed_write_terrain_of_a_tile_written", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.TileOffset(0, 1)] ^= 1; }},
    {"after_failed_write_opaque_block_of_a_map_not_reached", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapOffset(1) + 1] ^= 1; }},
    {"after_failed_write_improvements_no_write_meant", kTwoMaps, Before::AFailedWrite, ImprovementsNoWriteMeant},
    {"after_failed_write_improvements_meant_for_another_tile", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes& meant, const BuiltSave& s) {
       // Tile 4 of map 1 gets what the failed write meant for tile 5.
       b[s.ImprovementsOffset(1, 4)] = meant[s.ImprovementsOffset(1, 5)];
     }},
    {"after_failed_write_longer", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes&, const BuiltSave&) { b.push_back(1); }},
    {"after_failed_write_after_the_last_map", kTwoMaps, Before::AFailedWrite,
     [](Bytes& b, const Bytes&, const BuiltSave& s) { b[s.MapsEnd() + 3] ^= 1; }},
    // A failed flush is a failed write: what it meant may or may not be on disk.
    {"after_failed_flush_improvements_no_write_meant", kTwoMaps, Before::AFailedFlush, ImprovementsNoWriteMeant},
    {"after_failed_flush_prefix", kTwoMaps, Before::AFailedFlush,
     [](Bytes& b, const Bytes&, const BuiltSave&) { b[300] ^= 1; }},
    // Once a write-back has succeeded, what an earlier failed one meant is no longer a value the
    // disk may hold.
    {"after_a_good_write_a_value_only_the_failed_write_meant", kTwoMaps, Before::AFailedThenAGoodWrite,
     [](Bytes& b, const Bytes& meant, const BuiltSave& s) {
       b[s.ImprovementsOffset(1, 2)] = meant[s.ImprovementsOffset(1, 2)];
     }},
};

INSTANTIATE_TEST_SUITE_P(AnyByte, ForeignChangeTest, ::testing::ValuesIn(kForeignChanges), testing::ByName());

// Bytes this program never writes (the prefix, each map's trailer and those after the last map),
// changed by another program after the check and before the write-back reaches them, keep the
// other program's values.
TEST(WriteBackTest, BytesNeverWrittenKeepAChangeMadeJustBeforeTheWrite) {
  EditedThroughFaultyFile edit;
  const BuiltSave& built = edit.file.Built();
  Bytes expected = edit.meant;
  bool changed = false;
  edit.plan->BeforeWrite = [&] {
    if (changed) return;
    changed = true;
    Bytes now = edit.file.OnDisk();
    for (const std::int64_t at : {std::int64_t{300}, built.MapOffset(1) - 2, built.MapOffset(1) - 1,
                                  built.MapsEnd() - 2, built.MapsEnd() - 1, built.MapsEnd() + 8}) {
      now[static_cast<std::size_t>(at)] ^= 0xA5;
      expected[static_cast<std::size_t>(at)] ^= 0xA5;
    }
    edit.file.Overwrite(now);
  };
  ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
  ASSERT_TRUE(changed);
  EXPECT_EQ(edit.file.OnDisk(), expected);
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
  EXPECT_EQ(failed.Problem->Kind, FailureKind::WriteError);
  ASSERT_TRUE(failed.Problem->Cause.has_value());
  // What the disk said stays what it is: a full disk, or a failing one at the flush.
  EXPECT_EQ(failed.Problem->Cause->Kind,
            GetParam().FailFlush ? SystemErrorKind::DeviceError : SystemErrorKind::DiskFull);
  EXPECT_EQ(failed.Problem->Cause->Code, GetParam().FailFlush ? EIO : ENOSPC);
  EXPECT_EQ(edit.file.OnDisk().size(), edit.file.Original().size()) << "a write-back never changes the length";
  EXPECT_TRUE(edit.save.IsHeld());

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

// How reading the file back before a write-back can fail.
struct ReadFault {
  const char* Name;
  std::function<void(testing::FaultPlan&)> Plant;
};

class ReadFaultTest : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ReadFaultTest, IsReportedNothingIsWrittenAndALaterWriteCompletesTheEdit) {
  EditedThroughFaultyFile edit(kLargest);
  GetParam().Plant(*edit.plan);
  const WriteOutcome outcome = edit.save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::ReadError);
  ASSERT_TRUE(outcome.Problem->Cause.has_value());
  EXPECT_EQ(outcome.Problem->Cause->Kind, SystemErrorKind::DeviceError);
  EXPECT_EQ(edit.plan->BytesWritten, 0);
  EXPECT_EQ(edit.file.OnDisk(), edit.file.Original());
  EXPECT_TRUE(edit.save.IsHeld());

  // Whatever the check had got through before the read failed is not taken for the disk's.
  edit.Mend();
  ASSERT_TRUE(edit.save.WriteMaps().Succeeded());
  EXPECT_EQ(edit.file.OnDisk(), edit.meant);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryStage, ReadFaultTest,
    ::testing::Values(ReadFault{"length", [](testing::FaultPlan& plan) { plan.FailLength = true; }},
                      ReadFault{"every_read", [](testing::FaultPlan& plan) { plan.FailReads = true; }},
                      // The file is read back in pieces of 64 KiB: the first one gets through.
                      ReadFault{"after_the_first_piece",
                                [](testing::FaultPlan& plan) { plan.ReadableBytes = plan.BytesRead + 64 * 1024; }}),
    testing::ByName());

TEST(WriteBackTest, AFileOpenedForReadingIsNeverWritten) {
  const SaveOnDisk file(kTwoMaps);
  SaveFile save;
  ASSERT_TRUE(save.OpenSave(file.Path(), FileAccess::ReadOnly).IsLoaded());
  Bytes unused = file.Original();
  EditEveryTile(save, file.Built(), unused);
  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::OpenedForReading);
  EXPECT_EQ(file.OnDisk(), file.Original());
}

TEST(WriteBackTest, WithoutAHeldFileNothingIsWrittenAndTheCallerIsTold) {
  SaveFile save;
  const WriteOutcome outcome = save.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::NoFileHeld);
}

}  // namespace
}  // namespace tilewright
