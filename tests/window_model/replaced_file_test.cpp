// Between a load and Apply, another program saves a new file under the name, deletes the file or
// moves it away: Apply then writes nothing anywhere and says why, as it does for a file changed
// in place, and the window keeps showing the file.
#include "support/another_program.h"
#include "support/case_name.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ReplacedFileTest : public ModelTest, public ::testing::WithParamInterface<TakeName> {
 protected:
  ReplacedFileTest() { std::filesystem::create_directory(dir_ / "saves"); }
  std::filesystem::path Path() const { return dir_ / "saves" / "game.sav"; }

  const BuiltSave built_ = SaveWithTiles({.Version = 39}, {{{0x00, 0x00}, {0x01, 0x00}}});
};

TEST_P(ReplacedFileTest, ApplyWritesNothingAnywhereAndSaysWhy) {
  WriteBytes(Path(), built_.Bytes);
  Browse(Path());
  ASSERT_TRUE(FileHeld());
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {0});  // Road on Desert: tile 0 of the map
  Bytes newer = built_.Bytes;
  newer[100] ^= 0xFF;
  const NameTaken taken = GetParam().Act(Path(), newer);

  Click(Control::cmdApply);
  if (kWindows && GetParam().WindowsRefuses) {
    // Windows does not let another program take the name of a file held open.
    ASSERT_FALSE(taken.Done);
    EXPECT_TRUE(view_.Messages.empty());
    Bytes edited = built_.Bytes;
    edited[built_.ImprovementsOffset(0, 0)] = 0x10;
    EXPECT_EQ(ReadBytes(Path()), edited);
    return;
  }
  ASSERT_TRUE(taken.Done);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_TRUE(view_.Messages[0].Warning);
  EXPECT_EQ(view_.Messages[0].Text, NameInMessages(Path()) +
                                        " was replaced or removed by another program since it was loaded; nothing "
                                        "was written. Load it again.");
  EXPECT_EQ(faults_->BytesWritten, 0);
  if (taken.HeldFileNowAt) {
    EXPECT_EQ(ReadBytes(*taken.HeldFileNowAt), built_.Bytes);
  }
  if (std::filesystem::exists(Path())) {
    EXPECT_EQ(ReadBytes(Path()), newer);
  }
  // As after a file changed in place: the file stays shown, and OK refuses alike.
  EXPECT_TRUE(view_.IsEnabled(Control::cmdApply));
  Click(Control::cmdOK);
  EXPECT_EQ(view_.Messages.size(), 2u);
  EXPECT_FALSE(view_.Closed);
  EXPECT_EQ(faults_->BytesWritten, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFileTest, ::testing::ValuesIn(WaysToTakeAName()), ByName());

}  // namespace
}  // namespace tilewright::testing
