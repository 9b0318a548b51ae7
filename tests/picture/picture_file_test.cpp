// Writing a picture's file: a file that could not be written is said so, and leaves nothing.
#include <gtest/gtest.h>

#include "picture/picture_file.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright::picture {
namespace {

TEST(WritePictureFileTest, ReplacesAFileOfThatName) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "map.png", std::vector<std::uint8_t>(100, 7));
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  EXPECT_EQ(WritePictureFile(dir / "map.png", bytes), std::nullopt);
  EXPECT_EQ(testing::ReadBytes(dir / "map.png"), bytes);
}

TEST(WritePictureFileTest, SaysWhyWhenTheFolderIsMissing) {
  testing::TempDir dir;
  const std::optional<std::string> problem =
      WritePictureFile(dir / "missing" / "map.png", std::vector<std::uint8_t>{1});
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

#ifndef _WIN32
TEST(WritePictureFileTest, LeavesNoPartOfAFileThatCouldNotBeWrittenWhole) {
  testing::TempDir dir;
  // Files of this process may grow to 1000 bytes only; past that, a write fails with EFBIG
  // (instead of the signal, which is ignored meanwhile).
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> problem = WritePictureFile(dir / "map.png", std::vector<std::uint8_t>(100000, 1));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "File too large");
  EXPECT_FALSE(std::filesystem::exists(dir / "map.png"));
}

TEST(WritePictureFileTest, SaysWhyWhenTheDeviceIsFullAndLeavesADeviceInPlace) {
  const std::optional<std::string> problem = WritePictureFile("/dev/full", std::vector<std::uint8_t>(100000, 1));
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "No space left on device");
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}
#endif

}  // namespace
}  // namespace tilewright::picture
