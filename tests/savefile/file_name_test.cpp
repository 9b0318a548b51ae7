// Save files named in any script, in folders named in any script, load and save on every
// platform. Names are built from UTF-8, so each case means the same file name everywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "savefile/save_file.h"
#include "support/outcome_printing.h"
#include "support/save_on_disk.h"

namespace tilewright {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct NamedFile {
  const char8_t* Folder;  // empty: the file lies in the test's own folder
  const char8_t* File;
};

// UTF-8 as plain text, for messages and comparisons.
std::string AsText(std::u8string_view utf8) { return std::string(utf8.begin(), utf8.end()); }

// Windows' ANSI code page 1252 holds "ü" but not "ō"; the others are outside it altogether.
const NamedFile kNames[] = {
    {u8"", u8"Grün.sav"},
    {u8"", u8"Rōma.sav"},
    {u8"", u8"Москва.sav"},
    {u8"", u8"東京.scn"},
    {u8"", u8"Ur 𒌷.sav"},  // beyond 16 bits: two UTF-16 units on Windows
    {u8"Σενάρια", u8"Ἀθῆναι.sav"},
    {u8"سيناريو", u8"Roma.sav"},
};

TEST(FileNameTest, AFileNamedInAnyScriptLoadsAndSaves) {
  for (const NamedFile& name : kNames) {
    const std::filesystem::path relative = std::filesystem::path(name.Folder) / std::filesystem::path(name.File);
    SCOPED_TRACE(AsText(relative.u8string()));
    const testing::SaveOnDisk file({.Version = 49, .TileCount = 3, .ExtraMaps = 1}, relative);

    SaveFile save;
    const LoadOutcome outcome = save.OpenSave(file.Path());
    ASSERT_TRUE(outcome.IsLoaded()) << outcome;
    EXPECT_EQ(outcome.MapCount(), 2);

    const std::uint8_t before = save.Tiles(1)[2].Improvements;
    save.Tiles(1).SetImprovements(2, static_cast<std::uint8_t>(before ^ 0x81));
    ASSERT_TRUE(save.WriteMaps().Succeeded());
    save.CloseSave();

    Bytes expected = file.Original();
    expected[static_cast<std::size_t>(file.Built().ImprovementsOffset(1, 2))] ^= 0x81;
    EXPECT_EQ(file.OnDisk(), expected);

    // The file on disk carries the name asked for, and no other file was made beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.Path().parent_path())) {
      names.push_back(AsText(entry.path().filename().u8string()));
    }
    EXPECT_EQ(names, std::vector<std::string>{AsText(name.File)});
  }
}

}  // namespace
}  // namespace tilewright
