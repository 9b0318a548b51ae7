// Which options each command takes: an option of another command is refused as unknown, never
// taken for one of this command's own.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace tilewright::testing {
namespace {

TEST(CommandLineTest, EachCommandRefusesTheOptionsOfTheOthers) {
  struct Case {
    const char* Command;
    std::vector<std::string> Option;  // with a good value where it takes one
  };
  const Case cases[] = {
      {"info", {"--add", "road"}},      {"info", {"--remove", "road"}}, {"info", {"--on", "ocean"}},
      {"info", {"--map", "1"}},         {"info", {"--dry-run"}},        {"info", {"-o", "x.png"}},
      {"info", {"--output", "x.png"}},  {"info", {"--scale", "2"}},     {"info", {"--cities"}},
      {"edit", {"--json"}},             {"edit", {"-o", "x.png"}},      {"edit", {"--output", "x.png"}},
      {"edit", {"--scale", "2"}},       {"edit", {"--cities"}},         {"picture", {"--json"}},
      {"picture", {"--dry-run"}},       {"info", {"--area", "0,0,1,1"}}, {"info", {"--owner", "1"}},
      {"info", {"--landmass", "1"}},    {"info", {"--river"}},           {"info", {"--no-river"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {c.Command, "gone.sav", "--add", "road", "--on", "ocean"};
    if (std::string(c.Command) == "info") arguments.resize(2);
    arguments.insert(arguments.end(), c.Option.begin(), c.Option.end());
    const CliResult result = RunInProcess(arguments);
    EXPECT_EQ(result.Code, 2) << c.Command << " " << c.Option.front();
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "tilewright-cli: unknown option '" + c.Option.front() + "'\nTry 'tilewright-cli --help'.\n");
  }
}

}  // namespace
}  // namespace tilewright::testing
