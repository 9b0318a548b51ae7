// `edit` holds each file only from its load to its write-back, but another program can still save
// a new file under the name, delete the file or move it away in between: then nothing is written
// anywhere, and the file is reported as not saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "support/another_program.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ReplacedFileTest : public ::testing::TestWithParam<TakeName> {
 protected:
  ReplacedFileTest() {
    std::filesystem::create_directory(dir_ / "saves");
    WriteBytes(Path(), built_.Bytes);
  }
  std::filesystem::path Path() const { return dir_ / "saves" / "game.sav"; }

  // Runs `edit` from the test's folder, with `act` done between the load and the write-back.
  CliResult EditWhile(const std::function<void()>& act) {
    auto plan = std::make_shared<FaultPlan>();
    plan->BeforeNameCheck = act;
    CliResult result = RunInProcessFrom(dir_.Path(), {"edit", "saves/game.sav", "--add", "road", "--on", "desert"},
                                        std::make_shared<FaultyOpener>(plan));
    bytesWritten_ = plan->BytesWritten;
    return result;
  }

  TempDir dir_;
  // Map 1: Desert with nothing, Plains with nothing. Map 2: Desert with Road, Grassland.
  const BuiltSave built_ = SaveWithTiles({.Version = 49, .Count = 3, .Seed = 5},
                                         {{{0x00, 0x00}, {0x01, 0x00}}, {{0x00, 0x10}, {0x02, 0x00}}});
  std::int64_t bytesWritten_ = -1;
};

TEST_P(ReplacedFileTest, BetweenLoadAndWriteBackNothingIsWrittenAnywhere) {
  const TakeName& way = GetParam();
  Bytes newer = built_.Bytes;
  newer[100] ^= 0xFF;
  NameTaken taken;
  const CliResult result = EditWhile([&] { taken = way.Act(Path(), newer); });

  if (kWindows && way.WindowsRefuses) {
    // Windows does not let another program take the name of a file held open.
    ASSERT_FALSE(taken.Done) << "Windows let another program take the name of a file held open";
    EXPECT_EQ(result.Code, 0) << result.Err;
    EXPECT_EQ(result.Out, "saves/game.sav: map 1: 1 tile changed\nsaves/game.sav: map 2: 0 tiles changed\n");
    Bytes edited = built_.Bytes;
    edited[built_.ImprovementsOffset(0, 0)] = 0x10;
    EXPECT_EQ(ReadBytes(Path()), edited);
    return;
  }
  ASSERT_TRUE(taken.Done);
  EXPECT_EQ(result.Code, 3);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: saves/game.sav was replaced or removed by another program since it was loaded; nothing "
            "was written. Load it again.\n");
  EXPECT_EQ(bytesWritten_, 0);
  if (taken.HeldFileNowAt) {
    EXPECT_EQ(ReadBytes(*taken.HeldFileNowAt), built_.Bytes);
  }
  if (std::filesystem::exists(Path())) {
    EXPECT_EQ(ReadBytes(Path()), newer);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFileTest, ::testing::ValuesIn(WaysToTakeAName()), ByName());

#ifndef _WIN32
// When the system cannot tell whether the name still leads to the file (here the folder has
// become a loop of symbolic links), nothing is written, and the edit is reported as not saved.
TEST_F(ReplacedFileTest, ANameThatCannotBeCheckedIsNotWrittenAndSaysWhy) {
  const CliResult result = EditWhile([&] {
    std::filesystem::rename(dir_ / "saves", dir_ / "away");
    std::filesystem::create_directory_symlink("saves", dir_ / "saves");
  });
  EXPECT_EQ(result.Code, 3);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: An unexpected error (#57) occurred while saving saves/game.sav. The file could not be "
            "read: Too many levels of symbolic links.\n");
  EXPECT_EQ(bytesWritten_, 0);
  EXPECT_EQ(ReadBytes(dir_ / "away" / "game.sav"), built_.Bytes);
}
#endif

}  // namespace
}  // namespace tilewright::testing
