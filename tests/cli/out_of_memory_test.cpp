// `picture` when memory runs out while the picture is made: the exact words, the exit code of
// an output that could not be written, and no picture. This program's own operator new fails
// the large allocations while a test asks it to; it is a program of its own so that no other
// test runs with it.
#include <gtest/gtest.h>

#include <set>

#include "cli_fixture.h"
#include "failing_allocations.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

TEST(OutOfMemoryTest, APictureThatFindsNoMemoryIsToldInItsOwnWordsAndNotWritten) {
  const TempDir dir;
  // A map of 50 x 80 tiles: at scale 16 its pixels take about a megabyte, the file 50 kilobytes.
  const BuiltSave built = BuildSave({.Version = 39, .TileCount = 4000, .MapWidth = 50});
  WriteBytes(dir / "big.sav", built.Bytes);

  CliResult result;
  {
    const AllocationsFailAbove fail(512 * 1024);
    result = RunInProcessFrom(dir.Path(), {"picture", "big.sav", "--scale", "16", "-o", "big.png"});
  }
  EXPECT_EQ(result.Code, 4);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: big.sav: map 1: the picture could not be written to big.png: there was not enough "
            "memory for it\n");
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, std::set<std::string>{"big.sav"});
  EXPECT_EQ(ReadBytes(dir / "big.sav"), built.Bytes);

  // With the memory it needs, the same picture is drawn.
  EXPECT_EQ(RunInProcessFrom(dir.Path(), {"picture", "big.sav", "--scale", "16", "-o", "big.png"}).Code, 0);
}

}  // namespace
}  // namespace tilewright::testing
