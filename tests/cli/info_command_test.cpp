// `info` on files made by the test builder: the text and JSON it prints, its messages and exit
// codes, and that it never writes. Expected censuses are counted by hand from the tiles set.
#include <gtest/gtest.h>

#include "cli/platform.h"
#include "cli_fixture.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

// One map of six tiles: Desert; Grassland with a river flag holding Farmland; Ocean holding
// Pollution and City Present (Transporter's bits, but a one-map file has no Transporter row);
// terrain value 14 holding Pollution; Mountains holding Airbase; Mountains holding Unit Present
// and Road. Landmass 1 is the Desert, the Grassland and the first Mountains; landmass 2 the Ocean
// and the second Mountains; landmass 200 the terrain value 14. Civilization 0 owns the Desert
// and the Grassland, 7 the first Mountains; the terrain value 14 has the owner value 9, which is
// no civilization; no one owns the rest.
BuiltSave OneMapSave() {
  // SaveWithTiles takes the save's shape and, for each map, a list of four values per tile. As the
  // comment above lays out, the third value is the landmass and the fourth the owner. Owner 15 is
  // what the census counts as None, and 9 falls under Other value. Only Version and Seed are set,
  // so the file holds the single map given, as the census line '1 map of 6 tiles' shows.
  return SaveWithTiles({.Version = 39, .Seed = 5}, {{{0x00, 0x00, 1, 0},
                                                     {0x12, 0x0C, 1, 0},
                                                     {0x0A, 0x82, 2, 15},
                                                     {0x0E, 0x80, 200, 9},
                                                     {0x05, 0x42, 1, 7},
                                                     {0x25, 0x11, 2, 15}}});
}

// Rows come in a fixed order, and every named kind is listed even at 0. Terrain or owner values
// outside the named ones go under Other value. A tile counts once under each improvement it holds,
// so the holding rows add up to 11 for 6 tiles. Landmasses are listed by number. Each is land,
// water, or land and water according to its terrains: landmass 2 mixes Mountains and Ocean, while
// 200, holding only terrain value 14, reads as land. A count of one reads 'tile', not 'tiles'.
constexpr const char* kOneMapText = R"(coast.sav: version 39, 1 map of 6 tiles
                Map 1
Tiles by terrain
  Desert            1
  Plains            0
  Grassland         1
  Forest            0
  Hills             0
  Mountains         2
  Tundra            0
  Glacier           0
  Swamp             0
  Jungle            0
  Ocean             1
  Other value       1
Tiles holding
  Unit Present      1
  City Present      2
  Irrigation        1
  Mining            1
  Road              1
  Railroad          0
  Fortress          1
  Pollution         2
  Farmland          1
  Airbase           1
Tiles by owner
  0                 2
  1                 0
  2                 0
  3                 0
  4                 0
  5                 0
  6                 0
  7                 1
  None              2
  Other value       1
Landmasses of map 1 (number: tiles, land or water: tiles by terrain)
  1: 3 tiles, land: Desert 1, Grassland 1, Mountains 1
  2: 2 tiles, land and water: Mountains 1, Ocean 1
  200: 1 tile, land: Other value 1
)";

// The same as JSON: still no Transporter.
constexpr const char* kOneMapJson = R"([
  {
    "file": "coast.sav",
    "version": 39,
    "mapCount": 1,
    "tilesPerMap": 6,
    "maps": [
      {
        "map": 1,
        "terrain": {"Desert": 1, "Plains": 0, "Grassland": 1, "Forest": 0, "Hills": 0, "Mountains": 2, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 1},
        "otherTerrain": 1,
        "holding": {"Unit Present": 1, "City Present": 2, "Irrigation": 1, "Mining": 1, "Road": 1, "Railroad": 0, "Fortress": 1, "Pollution": 2, "Farmland": 1, "Airbase": 1},
        "owners": {"0": 2, "1": 0, "2": 0, "3": 0, "4": 0, "5": 0, "6": 0, "7": 1, "none": 2},
        "otherOwner": 1,
        "landmasses": [
          {"landmass": 1, "tiles": 3, "landOrWater": "land", "terrain": {"Desert": 1, "Plains": 0, "Grassland": 1, "Forest": 0, "Hills": 0, "Mountains": 1, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 0}, "otherTerrain": 0},
          {"landmass": 2, "tiles": 2, "landOrWater": "land and water", "terrain": {"Desert": 0, "Plains": 0, "Grassland": 0, "Forest": 0, "Hills": 0, "Mountains": 1, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 1}, "otherTerrain": 0},
          {"landmass": 200, "tiles": 1, "landOrWater": "land", "terrain": {"Desert": 0, "Plains": 0, "Grassland": 0, "Forest": 0, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 0}, "otherTerrain": 1}
        ]
      }
    ]
  }
]
)";

// Two maps of three tiles. Map 1: Plains with Railroad twice, and terrain value 15 with every
// bit, all of landmass 0; civilization 3 owns the Plains. Map 2: Jungle with nothing, Ocean with
// a flag holding Transporter, Forest with a unit; the Ocean is landmass 5, the others landmass 4;
// civilization 2 owns the Forest.
BuiltSave TwoMapSave() {
  // Count = 2 gives two maps of three tiles each. Map 1's Railroad row reads 3: the two Plains
  // plus the terrain-value-15 tile. That tile has every bit set, so it counts under every holding
  // row, Transporter included. Owner 15 again reads as None, so map 1 has one unowned tile and map
  // 2 has two.
  return SaveWithTiles({.Version = 49, .Count = 2, .Seed = 6},
                       {{{0x01, 0x20, 0, 3}, {0x01, 0x20, 0, 3}, {0x0F, 0xFF, 0, 15}},
                        {{0x09, 0x00, 4, 15}, {0x4A, 0x82, 5, 15}, {0x03, 0x01, 4, 2}}});
}

// With two maps, each row gets one column per map and the header line says 'each'. The Transporter
// row appears here, though the one-map output leaves it out. Landmass 0 is listed like any other
// number. Landmass 5 holds only Ocean, so it reads water.
constexpr const char* kTwoMapText = R"(isles.sav: version 49, 2 maps of 3 tiles each
                Map 1  Map 2
Tiles by terrain
  Desert            0      0
  Plains            2      0
  Grassland         0      0
  Forest            0      1
  Hills             0      0
  Mountains         0      0
  Tundra            0      0
  Glacier           0      0
  Swamp             0      0
  Jungle            0      1
  Ocean             0      1
  Other value       1      0
Tiles holding
  Unit Present      1      1
  City Present      1      1
  Irrigation        1      0
  Mining            1      0
  Road              1      0
  Railroad          3      0
  Fortress          1      0
  Pollution         1      1
  Farmland          1      0
  Airbase           1      0
  Transporter       1      1
Tiles by owner
  0                 0      0
  1                 0      0
  2                 0      1
  3                 2      0
  4                 0      0
  5                 0      0
  6                 0      0
  7                 0      0
  None              1      2
  Other value       0      0
Landmasses of map 1 (number: tiles, land or water: tiles by terrain)
  0: 3 tiles, land: Plains 2, Other value 1
Landmasses of map 2 (number: tiles, land or water: tiles by terrain)
  4: 2 tiles, land: Forest 1, Jungle 1
  5: 1 tile, water: Ocean 1
)";

// In JSON the named terrains and owners are objects keyed by name, kept apart from otherTerrain
// and otherOwner, and each map carries its own landmasses array. The output is an array even
// though one file was given.
constexpr const char* kTwoMapJson = R"([
  {
    "file": "isles.sav",
    "version": 49,
    "mapCount": 2,
    "tilesPerMap": 3,
    "maps": [
      {
        "map": 1,
        "terrain": {"Desert": 0, "Plains": 2, "Grassland": 0, "Forest": 0, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 0},
        "otherTerrain": 1,
        "holding": {"Unit Present": 1, "City Present": 1, "Irrigation": 1, "Mining": 1, "Road": 1, "Railroad": 3, "Fortress": 1, "Pollution": 1, "Farmland": 1, "Airbase": 1, "Transporter": 1},
        "owners": {"0": 0, "1": 0, "2": 0, "3": 2, "4": 0, "5": 0, "6": 0, "7": 0, "none": 1},
        "otherOwner": 0,
        "landmasses": [
          {"landmass": 0, "tiles": 3, "landOrWater": "land", "terrain": {"Desert": 0, "Plains": 2, "Grassland": 0, "Forest": 0, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 0}, "otherTerrain": 1}
        ]
      },
      {
        "map": 2,
        "terrain": {"Desert": 0, "Plains": 0, "Grassland": 0, "Forest": 1, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 1, "Ocean": 1},
        "otherTerrain": 0,
        "holding": {"Unit Present": 1, "City Present": 1, "Irrigation": 0, "Mining": 0, "Road": 0, "Railroad": 0, "Fortress": 0, "Pollution": 1, "Farmland": 0, "Airbase": 0, "Transporter": 1},
        "owners": {"0": 0, "1": 0, "2": 1, "3": 0, "4": 0, "5": 0, "6": 0, "7": 0, "none": 2},
        "otherOwner": 0,
        "landmasses": [
          {"landmass": 4, "tiles": 2, "landOrWater": "land", "terrain": {"Desert": 0, "Plains": 0, "Grassland": 0, "Forest": 1, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 1, "Ocean": 0}, "otherTerrain": 0},
          {"landmass": 5, "tiles": 1, "landOrWater": "water", "terrain": {"Desert": 0, "Plains": 0, "Grassland": 0, "Forest": 0, "Hills": 0, "Mountains": 0, "Tundra": 0, "Glacier": 0, "Swamp": 0, "Jungle": 0, "Ocean": 1}, "otherTerrain": 0}
        ]
      }
    ]
  }
]
)";

// Each test gets a fresh folder. Put records every file it writes so that TearDown can prove info
// left each of them byte for byte as written.
class InfoCommandTest : public ::testing::Test {
 protected:
  // Writes a file into the test's folder and returns its path as an argument.
  std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // PathFromArgument turns the UTF-8 name into a path, so a name with letters such as Ä lands on
    // disk under that name. The argument returned is the full path, which a test may pass from any
    // working folder.
    const auto path = dir_.Path() / cli::PathFromArgument(name);
    WriteBytes(path, bytes);
    // Only files written through Put are checked; a name that is never written, such as gone.sav,
    // is not in this list.
    written_.emplace_back(path, bytes);
    return cli::ArgumentFromPath(path);
  }
  // info reads only: every file is as it was written.
  void TearDown() override {
    // EXPECT rather than ASSERT, so every file is compared, and the streamed path names any file
    // that changed.
    for (const auto& [path, bytes] : written_) EXPECT_EQ(ReadBytes(path), bytes) << path;
  }
  // Runs from the test's folder, so files are named as a user in that folder would name them.
  CliResult RunHere(std::vector<std::string> arguments) {
    // Relative names in the arguments resolve inside dir_, and info echoes them in its output
    // exactly as given.
    return RunInProcessFrom(dir_.Path(), arguments);
  }

  TempDir dir_;
  std::vector<std::pair<std::filesystem::path, std::vector<std::uint8_t>>> written_;
};

TEST_F(InfoCommandTest, PrintsEachFilesCensus) {
  Put("coast.sav", OneMapSave().Bytes);
  Put("isles.sav", TwoMapSave().Bytes);
  struct Case {
    std::vector<std::string> Arguments;
    std::string Out;
  };
  // Texts of several files come in the order given, not sorted, with one empty line between them.
  // --json gives a JSON array whether it comes before or after the file names.
  const Case cases[] = {
      {{"info", "coast.sav"}, kOneMapText},
      {{"info", "isles.sav", "coast.sav"}, std::string(kTwoMapText) + "\n" + kOneMapText},
      {{"info", "--json", "isles.sav"}, kTwoMapJson},
      {{"info", "--json", "coast.sav"}, kOneMapJson},
      {{"info", "isles.sav", "--json"}, kTwoMapJson},
  };
  for (const Case& c : cases) {
    const CliResult result = RunHere(c.Arguments);
    EXPECT_EQ(result.Code, 0) << c.Arguments.size();
    EXPECT_EQ(result.Out, c.Out);
    // A successful run writes nothing to standard error.
    EXPECT_EQ(result.Err, "");
  }
}

// A landmass of many terrains: its line is wrapped at 80 characters, under its number.
TEST_F(InfoCommandTest, ALandmassOfManyTerrainsIsWrappedUnderItsNumber) {
  std::vector<TileBytes> tiles;
  // Twelve tiles take terrain values 0 to 11, one each, then a second tile of value 11 follows.
  // All are on landmass 17 with owner 4. That makes eleven named terrains once and Other value 2,
  // 13 tiles in all, since the help lists 11 to 15 as Other value.
  for (std::uint8_t terrain = 0; terrain < 12; ++terrain) tiles.push_back({terrain, 0, 17, 4});
  tiles.push_back({0x0B, 0, 17, 4});
  Put("pangaea.sav", SaveWithTiles({.Version = 44}, {tiles}).Bytes);
  const CliResult result = RunHere({"info", "pangaea.sav"});
  EXPECT_EQ(result.Code, 0);
  // Only the tail is compared. The first landmass line reaches 74 characters at 'Forest 1,', and
  // adding ' Hills 1,' would pass 80, so the line breaks there. Continuation lines are indented
  // six spaces, past the '  17: ' prefix.
  EXPECT_TRUE(result.Out.ends_with(
      "Landmasses of map 1 (number: tiles, land or water: tiles by terrain)\n"
      "  17: 13 tiles, land and water: Desert 1, Plains 1, Grassland 1, Forest 1,\n"
      "      Hills 1, Mountains 1, Tundra 1, Glacier 1, Swamp 1, Jungle 1, Ocean 1,\n"
      "      Other value 2\n"))
      << result.Out;
}

TEST_F(InfoCommandTest, ARefusedFileIsToldAndTheOthersAreStillCounted) {
  Put("coast.sav", OneMapSave().Bytes);
  // Eight bytes of text, refused as not a savegame or scenario.
  Put("notes.txt", {'C', 'I', 'V', 'I', 'L', 'I', 'Z', 'E'});
  // A file built with Version 45 is refused with the unknown-version message, which differs from
  // the invalid-file one.
  Put("future.sav", BuildSave({.Version = 45}).Bytes);
  std::vector<std::uint8_t> cut = TwoMapSave().Bytes;
  // Dropping the last 30 bytes of TwoMapSave's file gives a file that is refused with the same
  // message as the text file.
  cut.resize(cut.size() - 30);
  Put("cut.sav", cut);
  // gone.sav is never written. Refused and good files are mixed so that the messages can be
  // checked to follow the argument order.
  const std::vector<std::string> files = {"notes.txt", "coast.sav", "gone.sav", "future.sav", "cut.sav"};
  const std::string err =
      "tilewright-cli: notes.txt is not a valid Civilization II savegame or scenario.\n"
      "tilewright-cli: gone.sav was not found.\n"
      "tilewright-cli: future.sav has an unknown Civilization II version number.\n"
      "tilewright-cli: cut.sav is not a valid Civilization II savegame or scenario.\n";

  std::vector<std::string> arguments = {"info"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  CliResult result = RunHere(arguments);
  // Any refused file makes the exit code 1, while the good file's census still goes to standard
  // output. Refused files add nothing there, not even a separating empty line.
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, kOneMapText);
  EXPECT_EQ(result.Err, err);

  // --json given after the files still applies, and the standard error messages stay the same.
  arguments.push_back("--json");
  result = RunHere(arguments);
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Err, err);
  const std::string out = result.Out;
  // In JSON each refused file keeps its place in the array as an object with only file and error.
  // The error is the standard error message without the program prefix.
  EXPECT_TRUE(out.starts_with("[\n  {\n    \"file\": \"notes.txt\",\n"
                              "    \"error\": \"notes.txt is not a valid Civilization II savegame or scenario.\"\n"
                              "  },\n  {\n    \"file\": \"coast.sav\",\n    \"version\": 39,\n"))
      << out;
  // gone.sav sits in the middle of the array, so only its presence is checked.
  EXPECT_NE(out.find("  {\n    \"file\": \"gone.sav\",\n    \"error\": \"gone.sav was not found.\"\n  },\n"),
            std::string::npos);
  EXPECT_TRUE(out.ends_with("  {\n    \"file\": \"cut.sav\",\n"
                            "    \"error\": \"cut.sav is not a valid Civilization II savegame or scenario.\"\n  }\n]\n"))
      << out;
}

// The exit code reflects any refused file, not the result of the last file, in both text and JSON.
TEST_F(InfoCommandTest, ARefusedFileBeforeAGoodOneStillGivesExitCodeOne) {
  Put("coast.sav", OneMapSave().Bytes);
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"info", "gone.sav", "coast.sav"}, {"info", "--json", "gone.sav", "coast.sav"}}) {
    const CliResult result = RunHere(arguments);
    // arguments[1] is 'gone.sav' in one run and '--json' in the other, which tells the two apart
    // in a failure.
    EXPECT_EQ(result.Code, 1) << arguments[1];
    EXPECT_EQ(result.Err, "tilewright-cli: gone.sav was not found.\n");
  }
}

TEST_F(InfoCommandTest, NamesFilesAsTheyWereGiven) {
  // The name mixes non-ASCII letters, quotes and braces. RunInProcess runs without RunHere's
  // folder, so the full path Put returns is what finds the file.
  const std::string path = Put("Ägypten 'Nil' {1}.sav", OneMapSave().Bytes);
  // The '.old' file was never written, so the run exits 1 while the first entry still describes
  // the good file.
  CliResult result = RunInProcess({"info", "--json", path, path + ".old"});
  EXPECT_EQ(result.Code, 1);
  std::string escaped;
  // Only quote and backslash are escaped here. That covers a full path on Windows, whose
  // separators are backslashes; the letters themselves are valid UTF-8 and come out unchanged.
  for (char c : path) escaped += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  EXPECT_TRUE(result.Out.starts_with("[\n  {\n    \"file\": \"" + escaped + "\",\n")) << result.Out;
  EXPECT_EQ(result.Err, "tilewright-cli: " + path + ".old was not found.\n");

  // A name given with './' in front is echoed with it, not normalised.
  result = RunHere({"info", "./Ägypten 'Nil' {1}.sav"});
  EXPECT_EQ(result.Code, 0);
  EXPECT_TRUE(result.Out.starts_with("./Ägypten 'Nil' {1}.sav: version 39, 1 map of 6 tiles\n")) << result.Out;
}

TEST_F(InfoCommandTest, ALoneRefusedFileIsStillAnEntryOfTheJsonArray) {
  // Even when the only file is refused, --json prints a one-entry array, not an empty array or a
  // bare object.
  const CliResult result = RunHere({"info", "--json", "gone.sav"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "[\n  {\n    \"file\": \"gone.sav\",\n    \"error\": \"gone.sav was not found.\"\n  }\n]\n");
}

}  // namespace
}  // namespace tilewright::testing
