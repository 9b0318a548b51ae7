// Wildcards in FILE operands: the matching rules on every platform; the expansion where the
// program does it, on Windows, and names taken as they are where the shell has done it.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "cli/platform.h"
#include "cli/wildcards.h"
#include "cli_fixture.h"
#include "support/png_reader.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

TEST(WildcardsTest, MatchesNamesAsWindowsUsersWriteThem) {
  struct Case {
    std::string Name;
    std::string Pattern;
    bool Matches;
  };
  const Case cases[] = {
      {"WORLD.SAV", "*.SAV", true},
      {"WORLD.SAVE", "*.SAV", false},
      {"WORLD.SAV.BAK", "*.SAV", false},
      {".SAV", "*.SAV", true},
      {"WORLD.SAV", "W?RLD.SAV", true},
      {"WRLD.SAV", "W?RLD.SAV", false},
      {"WORLD.SAV", "*", true},
      {"WORLD.SAV", "WORLD.SAV", true},
      {"WORLD.SAV", "WORLD.SA", false},
      {"WORLD.SAV", "*O*.S*", true},
      {"AAAB", "*A*B", true},
      {"AAAC", "*A*B", false},
      {"A.B.C", "*.*.*", true},
      {"WORLD", "*.*", true},  // as on Windows, with or without a dot
      {"WORLD", "*.", false},
      {"WORLD", "WORLD?", false},
      {"", "*", true},
      {"\xC3\x84GYPTEN.SCN", "?GYPTEN.SCN", true},  // one character, two bytes
      {"\xC3\x84GYPTEN.SCN", "??GYPTEN.SCN", false},
      {"\xC3\x84GYPTEN.SCN", "\xC3\x84*", true},
      {"\xF0\x9F\x97\xBA.SAV", "?.SAV", true},  // four bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cli::WildcardMatches(c.Name, c.Pattern), c.Matches) << c.Name << " " << c.Pattern;
  }
}

TEST(WildcardsTest, OnlyTheLastPartOfAPatternIsMatched) {
  struct Case {
    std::string Operand;
    bool Pattern;
    std::size_t FolderPart;
  };
  const Case cases[] = {
      {"world.sav", false, 0},
      {"*.sav", true, 0},
      {"w?rld.sav", true, 0},
      {"saves\\*.sav", true, 6},
      {"saves/*.sav", true, 6},
      {"C:\\Games\\Civ2\\*.scn", true, 14},
      {"C:*.sav", true, 2},
      {"*\\world.sav", true, 2},
      {"\\\\server\\share\\*.sav", true, 15},
      {"\\\\?\\C:\\saves\\*.sav", false, 13},  // the literal form
      {"\\\\.\\COM1", false, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cli::IsWildcardPattern(c.Operand), c.Pattern) << c.Operand;
    EXPECT_EQ(cli::FolderPartLength(c.Operand), c.FolderPart) << c.Operand;
  }
}

class FileOperandsTest : public ::testing::Test {
 protected:
  // A save whose one Desert tile gets a road, a map of one tile that can be drawn.
  void Put(const std::string& name) {
    const auto path = dir_.Path() / cli::PathFromArgument(name);
    std::filesystem::create_directories(path.parent_path());
    WriteBytes(path, SaveWithTiles({.Version = 39, .MapWidth = 1}, {{{0x00, 0x00}}}).Bytes);
  }
  CliResult RunHere(const std::vector<std::string>& arguments) {
    return RunInProcessFrom(dir_.Path(), arguments);
  }

  TempDir dir_;
};

std::string Counted(const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& name : names) lines += name + ": map 1: 1 tile would change\n";
  return lines;
}

#ifdef _WIN32

TEST_F(FileOperandsTest, WindowsExpandsWildcardsInFileOperands) {
  for (const char* name : {"alpha.scn", "Beta.SCN", "gamma.sav", "world.save", "delta.scn.bak", "noext",
                           "\xC3\x84gypten.scn", "saves\\one.sav", "saves\\two.scn", "hidden.scn"}) {
    Put(name);
  }
  ASSERT_TRUE(::SetFileAttributesW((dir_.Path() / "hidden.scn").c_str(), FILE_ATTRIBUTE_HIDDEN));
  const std::string notAFile =
      "tilewright-cli: An unexpected error (#76) occurred while loading saves. The path does not name an ordinary "
      "file.\n";
  struct Case {
    std::vector<std::string> Operands;
    int Code;
    std::string Out;
    std::string Err;
  };
  const Case cases[] = {
      {{"*.scn"}, 0, Counted({"alpha.scn", "Beta.SCN", "\xC3\x84gypten.scn"}), ""},
      {{"*.SCN"}, 0, Counted({"alpha.scn", "Beta.SCN", "\xC3\x84gypten.scn"}), ""},
      {{"*.sav"}, 0, Counted({"gamma.sav"}), ""},
      {{"g*a.sav", "?gypten.scn", "\xC3\xA4*"}, 0, Counted({"gamma.sav", "\xC3\x84gypten.scn", "\xC3\x84gypten.scn"}),
       ""},
      {{"*.bak"}, 0, Counted({"delta.scn.bak"}), ""},
      {{"*.*"}, 1,
       Counted({"alpha.scn", "Beta.SCN", "delta.scn.bak", "gamma.sav", "noext", "world.save", "\xC3\x84gypten.scn"}),
       notAFile},
      {{"saves\\*.sav"}, 0, Counted({"saves\\one.sav"}), ""},
      {{"saves/*"}, 0, Counted({"saves/one.sav", "saves/two.scn"}), ""},
      {{"gamma.sav", "BETA.scn"}, 0, Counted({"gamma.sav", "BETA.scn"}), ""},  // no wildcard: as given
      {{"none*.sav", "gamma.sav", "gone?.sav"}, 1, Counted({"gamma.sav"}),
       "tilewright-cli: none*.sav matches no file.\ntilewright-cli: gone?.sav matches no file.\n"},
      {{"hid*"}, 1, "", "tilewright-cli: hid* matches no file.\n"},
      {{"*\\one.sav"}, 1, "", "tilewright-cli: *\\one.sav matches no file.\n"},
      {{"nowhere\\*.sav"}, 1, "", "tilewright-cli: nowhere\\*.sav matches no file.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"edit", "--add", "road", "--on", "desert", "--dry-run"};
    arguments.insert(arguments.end(), c.Operands.begin(), c.Operands.end());
    const CliResult result = RunHere(arguments);
    EXPECT_EQ(result.Code, c.Code) << c.Operands.front();
    EXPECT_EQ(result.Out, c.Out) << c.Operands.front();
    EXPECT_EQ(result.Err, c.Err) << c.Operands.front();
  }

  const CliResult json = RunHere({"info", "--json", "none*.sav"});
  EXPECT_EQ(json.Code, 1);
  EXPECT_EQ(json.Out, "[\n  {\n    \"file\": \"none*.sav\",\n    \"error\": \"none*.sav matches no file.\"\n  }\n]\n");
}

// picture draws one FILE: a pattern that matches one file draws it; one that matches more is
// refused, and nothing is drawn.
TEST_F(FileOperandsTest, PictureDrawsTheOneFileAPatternMatchesAndNoMore) {
  for (const char* name : {"alpha.scn", "Beta.SCN", "gamma.sav", "saves\\one.sav"}) Put(name);

  CliResult result = RunHere({"picture", "g*.SAV", "--scale", "1"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "gamma.sav: map 1: picture written to gamma-map1.png\n");
  EXPECT_TRUE(ReadPng(dir_ / "gamma-map1.png"));

  result = RunHere({"picture", "saves\\*", "-o", "one.png"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "saves\\one.sav: map 1: picture written to one.png\n");
  EXPECT_TRUE(ReadPng(dir_ / "one.png"));

  result = RunHere({"picture", "*.scn", "-o", "scn.png"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "tilewright-cli: *.scn matches 2 files; 'picture' draws one FILE at a time.\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "scn.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "alpha-map1.png"));

  result = RunHere({"picture", "none*.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "tilewright-cli: none*.sav matches no file.\n");
}

#else

TEST_F(FileOperandsTest, ElsewhereTheShellHasExpandedThemAndWhatIsLeftIsAName) {
  Put("a*.sav");
  Put("ab.sav");
  CliResult result = RunHere({"edit", "--add", "road", "--on", "desert", "--dry-run", "a*.sav", "a?.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, Counted({"a*.sav"}));
  EXPECT_EQ(result.Err, "tilewright-cli: a?.sav was not found.\n");
}

#endif

}  // namespace
}  // namespace tilewright::testing
