// The reading that both programs' command lines share, against a small table of options: what
// is a file, an option, a value and the help, and the first problem in the words both print.
#include <gtest/gtest.h>

#include <array>

#include "arguments/argument_scan.h"

namespace tilewright {
namespace {

constexpr std::array<OptionSpelling, 3> kOptions = {{{"--flag", false}, {"--list", true}, {"-o", true}}};

struct Scan {
  ScannedArguments Scanned;
  std::vector<std::string> Taken;  // "name=value" for each option handed on, in order
};

// `refuse`: a value that the program finds wrong, worded as "bad value".
Scan ScanOf(const std::vector<std::string>& arguments, std::string_view refuse = "\x01") {
  Scan scan;
  scan.Scanned = ScanArguments(arguments, kOptions, [&](std::size_t row, std::string_view value) {
    scan.Taken.push_back(std::string(kOptions[row].Name) + "=" + std::string(value));
    return value == refuse ? std::optional<std::string>("bad value") : std::nullopt;
  });
  return scan;
}

TEST(ArgumentScanTest, OptionsAnywhereAmongFilesAndValuesEitherWay) {
  const Scan scan = ScanOf({"a.sav", "--flag", "--list", "x,y", "b.sav", "--list=z", "-o", "-", "-", "--", "--flag",
                         "-h"});
  EXPECT_EQ(scan.Scanned.Files, (std::vector<std::string>{"a.sav", "b.sav", "-", "--flag", "-h"}));
  EXPECT_EQ(scan.Taken, (std::vector<std::string>{"--flag=", "--list=x,y", "--list=z", "-o=-"}));
  EXPECT_FALSE(scan.Scanned.HelpAsked);
  EXPECT_EQ(scan.Scanned.Problem, std::nullopt);
  // A value may begin with a hyphen and hold '='.
  EXPECT_EQ(ScanOf({"--list", "--flag", "--list==a=b"}).Taken, (std::vector<std::string>{"--list=--flag", "--list==a=b"}));
}

TEST(ArgumentScanTest, TheFirstProblemIsToldAndNothingAfterItIsTaken) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Problem;
    std::vector<std::string> Taken;
  };
  const Case cases[] = {
      {{"--frob"}, "unknown option '--frob'", {}},
      {{"--frob=1"}, "unknown option '--frob'", {}},
      {{"-x\x1b[0m"}, "unknown option '-x'$'\\033''[0m'", {}},
      {{"--flag=yes"}, "'--flag' takes no value", {}},
      {{"--list"}, "'--list' needs a value", {}},
      {{"--list="}, "'--list' needs a value", {}},
      {{"-o", " \t"}, "'-o' needs a value", {}},
      {{""}, "a FILE name is empty", {}},
      {{"--", ""}, "a FILE name is empty", {}},
      {{"--help=1"}, "'--help' takes no value", {}},
      {{"--list", "a", "--list", "bad", "--list", "b", "--frob"}, "bad value", {"--list=a", "--list=bad"}},
      {{"--flag", "--frob", "--list", "bad", ""}, "unknown option '--frob'", {"--flag="}},
  };
  for (const Case& c : cases) {
    const Scan scan = ScanOf(c.Arguments, "bad");
    EXPECT_EQ(scan.Scanned.Problem, c.Problem) << c.Problem;
    EXPECT_EQ(scan.Taken, c.Taken) << c.Problem;
    EXPECT_FALSE(scan.Scanned.HelpAsked) << c.Problem;
  }
}

TEST(ArgumentScanTest, HelpIsSeenAnywhereBeforeTheDoubleHyphenEvenAfterAProblem) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"a.sav", "-h", "b.sav"}, {"--frob", "--help"}, {"", "-h"}, {"--list", "bad", "-h"}}) {
    EXPECT_TRUE(ScanOf(arguments, "bad").Scanned.HelpAsked) << arguments.front();
  }
  EXPECT_FALSE(ScanOf({"--", "--help"}).Scanned.HelpAsked);
  EXPECT_FALSE(ScanOf({"--list", "--help"}).Scanned.HelpAsked) << "the value of --list";
}

}  // namespace
}  // namespace tilewright
