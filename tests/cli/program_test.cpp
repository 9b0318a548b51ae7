// The built program itself, started as a user's shell or script would start it.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "cli/platform.h"
#include "cli_fixture.h"
#include "run_program.h"
#include "support/png_reader.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramRun Run(const std::vector<std::string>& arguments) {
    return RunProgram(TILEWRIGHT_CLI_PROGRAM, arguments, scratch_.Path());
  }

  TempDir scratch_;
  TempDir files_;
};

TEST_F(ProgramTest, HelpAndUsageErrors) {
  ProgramRun run = Run({"--help"});
  EXPECT_EQ(run.Code, 0);
  EXPECT_TRUE(run.Out.starts_with("Usage: tilewright-cli info [--json] FILE...\n")) << run.Out;
  EXPECT_EQ(run.Err, "");

  run = Run({});
  EXPECT_EQ(run.Code, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "tilewright-cli: no command given: 'info', 'edit' or 'picture'\nTry 'tilewright-cli --help'.\n");
}

TEST_F(ProgramTest, EditsFilesNamedInAnyScriptAndTellsWhatItCouldNot) {
  // Grassland with nothing, Plains with Pollution; Ocean with Pollution, Plains with a Road.
  const BuiltSave built =
      SaveWithTiles({.Version = 50, .Count = 1}, {{{0x02, 0x00}, {0x01, 0x80}}, {{0x0A, 0x80}, {0x01, 0x10}}});
  // Named as the program reads its arguments, so the names are the same on every platform.
  const auto path = files_.Path() / cli::PathFromArgument("Ägypten – Nil.sav");
  WriteBytes(path, built.Bytes);
  const std::string name = cli::ArgumentFromPath(path);
  const std::string missing = cli::ArgumentFromPath(files_.Path() / cli::PathFromArgument("Ελλάδα.sav"));

  ProgramRun run = Run({"info", "--json", name});
  EXPECT_EQ(run.Code, 0) << run.Err;
  std::string inJson;  // Windows paths hold backslashes, which JSON escapes
  for (const char c : name) inJson += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_NE(run.Out.find("\"file\": \"" + inJson + "\""), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\"terrain\": {\"Desert\": 0, \"Plains\": 1, \"Grassland\": 1,"), std::string::npos);

  run = Run({"edit", name, missing, "--add", "road", "--on", "grassland,plains", "--map", "2"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Out, name + ": map 2: 0 tiles changed\n");
  EXPECT_EQ(run.Err, "tilewright-cli: " + missing + " was not found.\n");

  run = Run({"edit", name, "--remove", "pollution", "--on", "pollution"});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ": map 1: 1 tile changed\n" + name + ": map 2: 1 tile changed\n");
  std::vector<std::uint8_t> expected = built.Bytes;
  expected[built.ImprovementsOffset(0, 1)] = 0x00;
  expected[built.ImprovementsOffset(1, 0)] = 0x00;
  EXPECT_EQ(ReadBytes(path), expected);
}

// A file whose full path is longer than 300 characters, more than Windows opens in the ordinary
// form. (wine, like Windows with its long-path switch on, lets the test itself make it.)
TEST_F(ProgramTest, OpensAFileBehindALongPath) {
  const BuiltSave built = SaveWithTiles({.Version = 39, .MapWidth = 2}, {{{0x00, 0x00}, {0x01, 0x00}}});
  auto folder = files_.Path();
  for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) folder /= std::string(50, letter);
  std::filesystem::create_directories(folder);
  const auto path = folder / "long.sav";
  WriteBytes(path, built.Bytes);
  const std::string name = cli::ArgumentFromPath(path);
  ASSERT_GT(name.size(), 300u);

  ProgramRun run = Run({"info", name});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_TRUE(run.Out.starts_with(name + ": version 39, 1 map of 2 tiles\n")) << run.Out;

  run = Run({"edit", name, "--add", "road", "--on", "desert"});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ": map 1: 1 tile changed\n");
  std::vector<std::uint8_t> expected = built.Bytes;
  expected[built.ImprovementsOffset(0, 0)] = 0x10;
  EXPECT_EQ(ReadBytes(path), expected);

  // A picture of it, written beside it.
  const std::string picture = cli::ArgumentFromPath(folder / "long.png");
  run = Run({"picture", name, "-o", picture, "--scale", "1"});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ": map 1: picture written to " + picture + "\n");
  const std::optional<DecodedPng> png = ReadPng(folder / "long.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width, 5);

#ifdef _WIN32
  // A pattern in that folder: the folder is searched in the same form.
  const std::string pattern = cli::ArgumentFromPath(folder) + "\\*.sav";
  run = Run({"edit", pattern, "--add", "road", "--on", "plains", "--dry-run"});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ": map 1: 1 tile would change\n");
#endif
}

#ifdef _WIN32

// cmd.exe and PowerShell pass *.sav on as it was typed: the program expands it.
TEST_F(ProgramTest, ExpandsTheWildcardsThatTheWindowsShellsLeaveAlone) {
  const BuiltSave built = SaveWithTiles({.Version = 39}, {{{0x00, 0x00}}});
  for (const char* name : {"one.sav", "two.sav", "three.scn"}) WriteBytes(files_ / name, built.Bytes);
  const std::string folder = cli::ArgumentFromPath(files_.Path());

  const ProgramRun run = Run({"edit", folder + "\\*.sav", folder + "\\*.hot", "--add", "road", "--on", "desert"});
  EXPECT_EQ(run.Code, 1);
  EXPECT_EQ(run.Out, folder + "\\one.sav: map 1: 1 tile changed\n" + folder + "\\two.sav: map 1: 1 tile changed\n");
  EXPECT_EQ(run.Err, "tilewright-cli: " + folder + "\\*.hot matches no file.\n");
  std::vector<std::uint8_t> expected = built.Bytes;
  expected[built.ImprovementsOffset(0, 0)] = 0x10;
  EXPECT_EQ(ReadBytes(files_ / "one.sav"), expected);
  EXPECT_EQ(ReadBytes(files_ / "two.sav"), expected);
  EXPECT_EQ(ReadBytes(files_ / "three.scn"), built.Bytes);
}

// The manifest that declares long paths is inside the .exe, where Windows reads it.
TEST_F(ProgramTest, TheProgramCarriesItsManifest) {
  const std::filesystem::path program = TILEWRIGHT_CLI_PROGRAM;
  const HMODULE module =
      ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  std::string manifest;
  if (const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    manifest.assign(bytes, ::SizeofResource(module, resource));
  }
  ::FreeLibrary(module);
  EXPECT_NE(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
                          "</longPathAware>"),
            std::string::npos)
      << manifest;
}

#endif

TEST_F(ProgramTest, DrawsAPictureNamedInAnyScript) {
  // Two maps of 2 x 1 tiles: Grassland and Ocean.
  const BuiltSave built =
      SaveWithTiles({.Version = 50, .MapWidth = 2}, {{{0x02, 0x00}, {0x0A, 0x00}}, {{0x0A, 0x00}, {0x02, 0x00}}});
  const auto path = files_.Path() / cli::PathFromArgument("Ägypten – Nil.sav");
  WriteBytes(path, built.Bytes);
  const std::string name = cli::ArgumentFromPath(path);
  const std::string picture = cli::ArgumentFromPath(files_.Path() / cli::PathFromArgument("Ägypten – Nil.png"));

  const ProgramRun run = Run({"picture", name, "--map", "2", "--scale", "1", "-o", picture});
  EXPECT_EQ(run.Code, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ": map 2: picture written to " + picture + "\n");
  const std::optional<DecodedPng> png = ReadPng(cli::PathFromArgument(picture));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width, 5);
  EXPECT_EQ(png->Height, 1);
  EXPECT_EQ(png->At(0, 0), (std::array<std::uint8_t, 3>{33, 72, 158}));   // Ocean
  EXPECT_EQ(png->At(2, 0), (std::array<std::uint8_t, 3>{104, 171, 61}));  // Grassland
  EXPECT_EQ(ReadBytes(path), built.Bytes);
}

}  // namespace
}  // namespace tilewright::testing
