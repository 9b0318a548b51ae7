// Replays every input that ever made the fuzzer fail, and the seed shapes, through the same checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "save_input_checks.h"
#include "support/save_builder.h"

namespace tilewright::testing {
namespace {

// Each regular file in the folder named at build time is one kept input; the notes beside them
// (.md) are skipped. The file name is streamed so a failure names its input.
TEST(FuzzRegressionTest, EveryKeptInputPassesTheChecks) {
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TILEWRIGHT_FUZZ_REGRESSIONS)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    const auto input = ReadBytes(entry.path());
    EXPECT_EQ(CheckSaveInput(input), "") << entry.path().filename();
    ++replayed;
  }
  // The count goes into the test's report, so an empty folder, which still passes, shows up as 0
  // replayed.
  RecordProperty("replayed", replayed);
}

// These shapes are checked from memory, with no file on disk.
TEST(FuzzRegressionTest, BuiltFilesPassTheChecks) {
  const SaveShape shapes[] = {
      {.Version = 39, .TileCount = 3},
      {.Version = 49, .Count = 5, .TileCount = 2, .ExtraMaps = 5},
      {.Version = 50, .Count = 203, .TileCount = 4, .ExtraMaps = 1, .BytesAfter = 0},
      {.Version = 44, .TileCount = 0},
  };
  for (const SaveShape& shape : shapes) {
    // The version is streamed to tell which shape failed.
    EXPECT_EQ(CheckSaveInput(BuildSave(shape).Bytes), "") << shape.Version;
  }
}

}  // namespace
}  // namespace tilewright::testing
