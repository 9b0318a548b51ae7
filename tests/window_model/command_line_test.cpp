// The window program's command line: an answer without a window, or a file to load.
#include <gtest/gtest.h>

#include "window_model/command_line.h"

namespace tilewright {
namespace {

// A present exit code means the program answers and opens no window. Only the start of each answer
// is compared: rfind from position 0 is 0 exactly when the answer begins with the expected text.
TEST(CommandLineTest, AnswersHelpVersionAndMistakesAtOnce) {
  struct Case {
    std::vector<std::string> Arguments;
    int Code;
    const char* Answer;  // its start
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: tilewright [FILE]\n"},
      {{"-h", "a.sav"}, 0, "Usage: tilewright [FILE]\n"},
      {{"--version"}, 0, "tilewright 9.8.7"},
      {{"--frobnicate"}, 2, "tilewright: unknown option '--frobnicate' (see tilewright --help)"},
      {{"a.sav", "-x"}, 2, "tilewright: unknown option '-x' (see tilewright --help)"},
      // Nothing the user typed reaches the terminal as a control character.
      {{"-\x1b[31m\n"}, 2, "tilewright: unknown option '-'$'\\033''[31m'$'\\n' (see tilewright --help)"},
      {{"a.sav", "b.sav"}, 2, "tilewright: opens one file at a time, but was given 2 (see tilewright --help)"},
      {{""}, 2, "tilewright: a FILE name is empty (see tilewright --help)"},
      {{"--version=2"}, 2, "tilewright: '--version' takes no value (see tilewright --help)"},
      // The help, asked for anywhere, tells what a mistake would.
      {{"--frobnicate", "--help"}, 0, "Usage: tilewright [FILE]\n"},
      {{"", "-h"}, 0, "Usage: tilewright [FILE]\n"},
  };
  for (const Case& c : cases) {
    // The version given here is what --version prints, 9.8.7.
    const CommandLine line = ParseCommandLine(c.Arguments, "9.8.7");
    ASSERT_TRUE(line.ExitCode.has_value()) << c.Answer;
    EXPECT_EQ(*line.ExitCode, c.Code) << c.Answer;
    EXPECT_EQ(line.Answer.rfind(c.Answer, 0), 0u) << line.Answer;
  }
}

TEST(CommandLineTest, AFileIsTakenAsAnAbsolutePathAndAfterDashDashAsAName) {
  // With no argument there is no file to load, so the path is empty.
  EXPECT_EQ(ParseCommandLine({}, "1").File, std::filesystem::path());
  const CommandLine relative = ParseCommandLine({"Rome.SAV"}, "1");
  EXPECT_FALSE(relative.ExitCode.has_value());
  // A relative name is joined to the folder that is current when the line is parsed.
  EXPECT_EQ(relative.File, std::filesystem::current_path() / "Rome.SAV");
  // After --, a word that looks like an option is taken as a file name.
  const CommandLine dashed = ParseCommandLine({"--", "--help"}, "1");
  EXPECT_FALSE(dashed.ExitCode.has_value());
  EXPECT_EQ(dashed.File, std::filesystem::current_path() / "--help");
  // A name outside ASCII comes through to the path unchanged.
  EXPECT_EQ(ParseCommandLine({"Ägypten.scn"}, "1").File.filename(), std::filesystem::path(u8"Ägypten.scn"));
}

}  // namespace
}  // namespace tilewright
