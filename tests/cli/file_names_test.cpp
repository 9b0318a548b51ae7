// File names as the commands print them: one result per line, no control character on the
// terminal, and in JSON every name itself and valid JSON.
#include <gtest/gtest.h>

#include "cli/platform.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

class FileNamesTest : public ::testing::Test {
 protected:
  // Runs from the test's folder, so files are named as a user in that folder would name them.
  CliResult RunHere(const std::vector<std::string>& arguments) {
    return RunInProcessFrom(dir_.Path(), arguments);
  }

  TempDir dir_;
};

// Asking info about '.' fails with code 1 and prints nothing on standard output. The quoted name
// is followed by its own sentence, so the two are never run together.
TEST_F(FileNamesTest, AFolderIsNamedApartFromTheSentenceAfterIt) {
  const CliResult result = RunHere({"info", "."});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: An unexpected error (#76) occurred while loading '.'. The path does not name an "
            "ordinary file.\n");
}

// Windows allows no control character in a file name, and takes its names from UTF-16: these
// names exist on POSIX systems only.
#ifndef _WIN32

// One map of two tiles: Desert, and Ocean holding Pollution.
BuiltSave SmallSave() { return SaveWithTiles({.Version = 39}, {{{0x00, 0x00}, {0x0A, 0x80}}}); }

// Two files are written. The middle name, holding an escape character, is never created. The edit
// therefore ends with code 1 but still reports both other files, each on a single line, with
// control characters spelled out in $'...' quoting: newline as \n, tab as \t, escape in octal as
// \033.
TEST_F(FileNamesTest, ANameWithControlCharactersIsQuotedOnOneLine) {
  const BuiltSave built = SmallSave();
  WriteBytes(dir_ / "nl\nx.sav", built.Bytes);
  WriteBytes(dir_ / "tab\there.sav", built.Bytes);

  CliResult result = RunHere({"edit", "nl\nx.sav", "e\x1b[2Jgone.sav", "tab\there.sav", "--add", "road", "--on",
                              "desert", "--dry-run"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out,
            "'nl'$'\\n''x.sav': map 1: 1 tile would change\n"
            "'tab'$'\\t''here.sav': map 1: 1 tile would change\n");
  EXPECT_EQ(result.Err, "tilewright-cli: 'e'$'\\033''[2Jgone.sav' was not found.\n");

  // info quotes the name the same way at the start of its report.
  result = RunHere({"info", "nl\nx.sav"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_TRUE(result.Out.starts_with("'nl'$'\\n''x.sav': version 39, 1 map of 2 tiles\n                Map 1\n"))
      << result.Out;

  // A refusal names the file the same way.
  const CliResult refused = RunHere({"edit", "tab\there.sav", "--add", "transporter", "--on", "desert"});
  EXPECT_EQ(refused.Code, 1);
  EXPECT_EQ(refused.Err,
            "tilewright-cli: 'tab'$'\\t''here.sav' holds 1 map; Transporter is offered only for files of more than "
            "one map.\n");
}

TEST_F(FileNamesTest, PictureQuotesTheFileAndEveryPictureItNames) {
  // One row of two tiles, so that it can be drawn.
  WriteBytes(dir_ / "tab\there.sav",
             SaveWithTiles({.Version = 39, .MapWidth = 2}, {{{0x00, 0x00}, {0x0A, 0x80}}}).Bytes);

  // With no -o the picture goes beside the input, under its stem plus '-map1.png'. The printed
  // output name is quoted like the input's.
  CliResult result = RunHere({"picture", "tab\there.sav", "--scale", "1"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "'tab'$'\\t''here.sav': map 1: picture written to 'tab'$'\\t''here-map1.png'\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "tab\there-map1.png"));

  // A request given to picture is counted as 'would change' on the same line that names the
  // picture.
  result = RunHere({"picture", "tab\there.sav", "-o", "nl\nout.png", "--add", "road", "--on", "desert"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out,
            "'tab'$'\\t''here.sav': map 1: 1 tile would change; picture written to 'nl'$'\\n''out.png'\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "nl\nout.png"));

  // Writing into a folder that does not exist fails with code 4, and the system's reason follows
  // the quoted path. A missing input, below, is code 1.
  result = RunHere({"picture", "tab\there.sav", "-o", "gone\x1b[2J/out.png"});
  EXPECT_EQ(result.Code, 4);
  EXPECT_EQ(result.Err,
            "tilewright-cli: 'tab'$'\\t''here.sav': map 1: the picture could not be written to "
            "'gone'$'\\033''[2J/out.png': No such file or directory\n");

  result = RunHere({"picture", "e\x1b[2Jgone.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Err, "tilewright-cli: 'e'$'\\033''[2Jgone.sav' was not found.\n");
}

TEST_F(FileNamesTest, NamesThatAreNotUtf8StayApartInTextAndInJson) {
  const BuiltSave built = SmallSave();
  WriteBytes(dir_ / "a\xFF.sav", built.Bytes);

  // Only 'a\xFF.sav' exists. In JSON, a name that is not valid UTF-8 becomes its byte values, e.g.
  // 97, 255, 46, 115, 97, 118 for a, 0xFF, '.', s, a, v. The error text inside keeps the terminal
  // quoting with its backslashes doubled for JSON. Entries follow command-line order.
  const CliResult result = RunHere({"info", "--json", "a\xFF.sav", "a\xFE.sav", "nl\n\xE0\x80\xAF.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_TRUE(result.Out.starts_with("[\n  {\n    \"file\": [97, 255, 46, 115, 97, 118],\n    \"version\": 39,\n"))
      << result.Out;
  EXPECT_TRUE(result.Out.ends_with("  },\n"
                                   "  {\n"
                                   "    \"file\": [97, 254, 46, 115, 97, 118],\n"
                                   "    \"error\": \"'a'$'\\\\376''.sav' was not found.\"\n"
                                   "  },\n"
                                   "  {\n"
                                   "    \"file\": [110, 108, 10, 224, 128, 175, 46, 115, 97, 118],\n"
                                   "    \"error\": \"'nl'$'\\\\n\\\\340\\\\200\\\\257''.sav' was not found.\"\n"
                                   "  }\n"
                                   "]\n"))
      << result.Out;
  EXPECT_EQ(result.Err,
            "tilewright-cli: 'a'$'\\376''.sav' was not found.\n"
            "tilewright-cli: 'nl'$'\\n\\340\\200\\257''.sav' was not found.\n");

  // On the terminal the same name shows its byte 0xFF as the octal escape \377.
  const CliResult text = RunHere({"edit", "a\xFF.sav", "--add", "road", "--on", "ocean", "--dry-run"});
  EXPECT_EQ(text.Code, 0) << text.Err;
  EXPECT_EQ(text.Out, "'a'$'\\377''.sav': map 1: 1 tile would change\n");
}

TEST_F(FileNamesTest, JsonKeepsAUtf8NameWithControlCharactersAsAString) {
  const CliResult result = RunHere({"info", "--json", "nl\n\x1b.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out,
            "[\n  {\n    \"file\": \"nl\\n\\u001b.sav\",\n"
            "    \"error\": \"'nl'$'\\\\n\\\\033''.sav' was not found.\"\n  }\n]\n");
}

#endif

}  // namespace
}  // namespace tilewright::testing
