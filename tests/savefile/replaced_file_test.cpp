// Another program takes the file's name between a load and a write-back: it saves a new file
// under the name, deletes the file or moves it away. The file this program holds is then no
// longer the one the user finds under that name, so the write-back writes nothing anywhere and
// says why, instead of putting the edit where no one will look and reporting it saved.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "savefile/save_file.h"
#include "support/outcome_printing.h"
#include "support/another_program.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using testing::kWindows;
using testing::SaveOnDisk;
using Bytes = std::vector<std::uint8_t>;

class ReplacedFileTest : public ::testing::TestWithParam<testing::TakeName> {
 protected:
  ReplacedFileTest() {
    const LoadOutcome loaded = save_.OpenSave(file_.Path());
    EXPECT_TRUE(loaded.IsLoaded()) << loaded;
    // Map 1, tile 2 gets Improvements it does not hold.
    const MapTiles tiles = save_.Tiles(1);
    edited_ = file_.Original();
    edited_[file_.Built().ImprovementsOffset(1, 2)] = static_cast<std::uint8_t>(~tiles[2].Improvements);
    tiles.SetImprovements(2, static_cast<std::uint8_t>(~tiles[2].Improvements));
    newer_ = file_.Original();
    newer_[100] ^= 0xFF;
  }

  const SaveOnDisk file_{{.Version = 49, .Count = 2, .TileCount = 6, .ExtraMaps = 1}, "saves/game.sav"};
  const std::shared_ptr<testing::FaultPlan> plan_ = std::make_shared<testing::FaultPlan>();
  SaveFile save_{std::make_shared<testing::FaultyOpener>(plan_)};
  Bytes edited_;  // the file as the edit means it
  Bytes newer_;   // what a new file under the name holds
};

TEST_P(ReplacedFileTest, BetweenLoadAndWriteBackNothingIsWrittenAnywhere) {
  const testing::TakeName& way = GetParam();
  const testing::NameTaken taken = way.Act(file_.Path(), newer_);
  if (kWindows && way.WindowsRefuses) {
    // Windows does not let another program take the name of a file held open; the write-back
    // then reaches the file under that name, as always.
    ASSERT_FALSE(taken.Done) << "Windows let another program take the name of a file held open";
    ASSERT_TRUE(save_.WriteMaps().Succeeded());
    EXPECT_EQ(file_.OnDisk(), edited_);
    return;
  }
  ASSERT_TRUE(taken.Done);

  for (int attempt = 0; attempt < 2; ++attempt) {
    const WriteOutcome outcome = save_.WriteMaps();
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Problem->Kind, FailureKind::ReplacedOrRemoved);
  }
  EXPECT_EQ(plan_->BytesWritten, 0);
  if (taken.HeldFileNowAt) {
    EXPECT_EQ(testing::ReadBytes(*taken.HeldFileNowAt), file_.Original());
  }
  if (taken.NewFileAt) {
    EXPECT_EQ(testing::ReadBytes(*taken.NewFileAt), newer_);
  }
  // As after a refusal of a file changed in place: the caller decides when to let it go.
  EXPECT_TRUE(save_.IsHeld());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFileTest, ::testing::ValuesIn(testing::WaysToTakeAName()),
                         testing::ByName());

// Once the name is back on the file, the edit is written: a refusal leaves nothing behind.
TEST_F(ReplacedFileTest, MovedAwayAndBackTheFileIsWrittenAgain) {
  const std::filesystem::path away = file_.Path().parent_path().parent_path() / "away";
  std::error_code error;
  std::filesystem::rename(file_.Path().parent_path(), away, error);
  if (!error) {
    EXPECT_EQ(save_.WriteMaps().Problem.value_or(Failure{}).Kind, FailureKind::ReplacedOrRemoved);
    std::filesystem::rename(away, file_.Path().parent_path());
  }
  ASSERT_TRUE(save_.WriteMaps().Succeeded());
  EXPECT_EQ(file_.OnDisk(), edited_);
}

#ifndef _WIN32
// The name check itself can fail: once the folder is a loop of symbolic links, the system cannot
// tell whether the path still names the file. That is no reason to write: nothing is written,
// and the caller is told why.
TEST_F(ReplacedFileTest, ANameThatCannotBeCheckedIsNotWritten) {
  const std::filesystem::path folder = file_.Path().parent_path();
  const std::filesystem::path away = folder.parent_path() / "away";
  std::filesystem::rename(folder, away);
  std::filesystem::create_directory_symlink(folder.filename(), folder);

  const WriteOutcome outcome = save_.WriteMaps();
  ASSERT_FALSE(outcome.Succeeded());
  EXPECT_EQ(outcome.Problem->Kind, FailureKind::ReadError);
  ASSERT_TRUE(outcome.Problem->Cause.has_value());
  EXPECT_EQ(outcome.Problem->Cause->Code, ELOOP);
  EXPECT_EQ(plan_->BytesWritten, 0);
  EXPECT_EQ(testing::ReadBytes(away / file_.Path().filename()), file_.Original());
}
#endif

}  // namespace
}  // namespace tilewright
