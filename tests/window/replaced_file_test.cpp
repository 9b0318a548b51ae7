// The window, clicked as a user clicks it, while another program saves a new file under the
// name, deletes the file or moves it away between the load and Apply.
#include "support/another_program.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

// Each parameter is one way for another program to take the file's name; Act carries it out on the
// path and reports where the held file went.
class ReplacedFileTest : public WindowTest, public ::testing::WithParamInterface<TakeName> {};

TEST_P(ReplacedFileTest, ApplyWritesNothingAnywhereAndSaysWhy) {
  std::filesystem::create_directory(dir_ / "saves");
  const auto path = dir_ / "saves" / "game.sav";
  const BuiltSave built = SaveWithTiles({.Version = 39}, {{{0x00, 0x00}, {0x01, 0x00}}});
  WriteBytes(path, built.Bytes);
  ShowWindow();
  log_->NextChoices.push_back(QString::fromStdString(path.string()));
  Click("cmdBrowse");
  // The load must leave the file open, or there would be no held file for the name to be taken
  // from.
  ASSERT_TRUE(FileHeld());
  ClickRow(LstApply(), 4);
  // A row in each list makes a request, so Apply has something it would write.
  ClickRow(LstImprove(), 0);
  std::vector<std::uint8_t> newer = built.Bytes;
  // x ^ 0xFF differs from x for every byte, so the new file's content differs from the loaded
  // content.
  newer[100] ^= 0xFF;
  const NameTaken taken = GetParam().Act(path, newer);
  // If this way cannot be carried out here, the test stops rather than pass with nothing taken.
  ASSERT_TRUE(taken.Done);

  Click("cmdApply");
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_TRUE(log_->Messages[0].Warning);
  EXPECT_EQ(log_->Messages[0].Text, QString::fromStdString(path.string()) +
                                        QStringLiteral(" was replaced or removed by another program since it was "
                                                       "loaded; nothing was written. Load it again."));
  // Zero means no byte reached any file through the window's opener, under either name.
  EXPECT_EQ(faults_->BytesWritten, 0);
  // Set when the held file still exists under another name; its bytes must be those loaded.
  if (taken.HeldFileNowAt) {
    EXPECT_EQ(ReadBytes(*taken.HeldFileNowAt), built.Bytes);
  }
  // After a deletion nothing stands at the path; otherwise the path must hold the other program's
  // bytes untouched.
  if (std::filesystem::exists(path)) {
    EXPECT_EQ(ReadBytes(path), newer);
  }
  EXPECT_EQ(TxtFile()->text(), QString::fromStdString(path.string())) << "the file stays shown";
  EXPECT_TRUE(window_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ReplacedFileTest, ::testing::ValuesIn(WaysToTakeAName()), ByName());

}  // namespace
}  // namespace tilewright::testing
