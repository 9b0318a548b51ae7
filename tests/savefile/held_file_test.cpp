// At most one file is held, from a successful load until the next load or close.
#include <gtest/gtest.h>

#include "savefile/save_file.h"
#include "support/faulty_file.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright {
namespace {

// Three files: a.sav of version 44, b.sav of version 50 with two extra maps (three maps in all),
// and bad.sav, eleven bytes that are no save.
class HeldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(dir_ / "a.sav", testing::BuildSave({.Version = 44}).Bytes);
    testing::WriteBytes(dir_ / "b.sav", testing::BuildSave({.Version = 50, .ExtraMaps = 2}).Bytes);
    testing::WriteBytes(dir_ / "bad.sav", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e', '!'});
  }
  std::filesystem::path PathOf(const char* name) const { return dir_ / name; }

  testing::TempDir dir_;
  // The plan is shared with every FaultyOpener built from it. Its OpenFiles counts the files that
  // opener has open and not yet released.
  std::shared_ptr<testing::FaultPlan> plan_ = std::make_shared<testing::FaultPlan>();
};

TEST_F(HeldFileTest, EachLoadReleasesTheFileHeldBefore) {
  SaveFile save(std::make_shared<testing::FaultyOpener>(plan_));
  ASSERT_TRUE(save.OpenSave(PathOf("a.sav")).IsLoaded());
  EXPECT_EQ(plan_->OpenFiles, 1);

  // OpenFiles staying at 1 after a second load shows a.sav was let go when b.sav was taken.
  ASSERT_EQ(save.OpenSave(PathOf("b.sav")).MapCount(), 3);
  EXPECT_EQ(plan_->OpenFiles, 1);
  EXPECT_EQ(save.FileVersion(), 50);

  // A failed load also lets go of the file held before, so nothing is held afterwards.
  EXPECT_EQ(save.OpenSave(PathOf("bad.sav")).Problem()->Kind, FailureKind::NotValid);
  EXPECT_EQ(plan_->OpenFiles, 0);
  EXPECT_FALSE(save.IsHeld());

  ASSERT_TRUE(save.OpenSave(PathOf("a.sav")).IsLoaded());
  EXPECT_EQ(save.OpenSave(PathOf("missing.sav")).Problem()->Kind, FailureKind::OpenFailed);
  EXPECT_EQ(plan_->OpenFiles, 0);
}

// The file reloaded at the end of the block is released only by the SaveFile's destruction, which
// the count after the block shows.
TEST_F(HeldFileTest, CloseAndDestructionReleaseTheFile) {
  {
    SaveFile save(std::make_shared<testing::FaultyOpener>(plan_));
    ASSERT_TRUE(save.OpenSave(PathOf("a.sav")).IsLoaded());
    save.CloseSave();
    EXPECT_EQ(plan_->OpenFiles, 0);
    EXPECT_FALSE(save.IsHeld());
    EXPECT_EQ(save.MapCount(), 0u);
    save.CloseSave();  // closing twice is harmless

    ASSERT_TRUE(save.OpenSave(PathOf("a.sav")).IsLoaded());
  }
  EXPECT_EQ(plan_->OpenFiles, 0);
}

}  // namespace
}  // namespace tilewright
