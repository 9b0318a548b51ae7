// The name messages give a file on this system, where only a backslash separates it from its
// folder: what follows the last backslash, or the whole path.
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using LoadCommandTest = WindowTest;

TEST_F(LoadCommandTest, AMessageNamesTheFileByWhatFollowsTheLastBackslash) {
  struct Case {
    std::string Path;
    std::string Message;
  };
  const std::string folder = dir_.Path().string();
  const Case cases[] = {
      {folder + "/saves\\lost.sav", "lost.sav was not found."},
      {folder + "\\", " was not found."},
      {folder + "/no backslash.sav", folder + "/no backslash.sav was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    Browse(c.Path);
    ASSERT_FALSE(log_->Messages.empty());
    EXPECT_EQ(log_->Messages.back().Text, c.Message);
  }
}

}  // namespace
}  // namespace tilewright::testing
