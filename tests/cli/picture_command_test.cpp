// `picture` on files made by the test builder: the pixels of the PNG it writes, read back by a
// decoder of its own, what it prints, and that FILE is left as it was. Colours and pixel rows
// are written out by hand.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cli/platform.h"
#include "cli_fixture.h"
#include "support/case_name.h"
#include "support/legend_letters.h"
#include "support/png_reader.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Pixel = std::array<std::uint8_t, 3>;

// The picture's pixels as letters (support/legend_letters.h), one string a row.
std::vector<std::string> Letters(const DecodedPng& png) {
  // Each pixel becomes one character through LegendLetter, so a picture compares as rows of text
  // such as 'DDPPGGFF.', read top to bottom and left to right.
  std::vector<std::string> rows;
  for (int y = 0; y < png.Height; ++y) {
    std::string row;
    for (int x = 0; x < png.Width; ++x) row += LegendLetter(png.At(x, y));
    rows.push_back(row);
  }
  return rows;
}

// A map of 4 x 3 tiles (words 8 and 3) with every terrain once, row by row:
//   Desert, Plains, Grassland with a river flag, Forest;
//   Hills, Mountains, Tundra, Glacier with a resource flag;
//   Swamp, Jungle, Ocean, terrain value 13.
// Improvements: Grassland and Glacier hold City Present, Glacier a Road too; the Plains a Road.
const std::vector<TileBytes> kEveryTerrain = {
    {0x00, 0x00}, {0x01, 0x10}, {0x82, 0x02}, {0x03, 0x00},
    {0x04, 0x00}, {0x05, 0x00}, {0x06, 0x00}, {0x47, 0x12},
    {0x08, 0x00}, {0x09, 0x00}, {0x0A, 0x00}, {0x0D, 0x00},
};

// Each test writes its saves into a fresh folder and runs picture there. Pictures land in that
// folder unless -o names another, so FilesHere can tell exactly what a run wrote.
class PictureCommandTest : public ::testing::Test {
 protected:
  // Writes the bytes SaveWithTiles builds for the shape and maps given, and returns the built save
  // so a test can compare the file's bytes after a run.
  BuiltSave Put(const std::string& name, SaveShape shape, const std::vector<std::vector<TileBytes>>& maps) {
    const BuiltSave built = SaveWithTiles(shape, maps);
    WriteBytes(dir_ / name, built.Bytes);
    return built;
  }
  // Runs from the test's folder, so that files are named as a user there would name them.
  CliResult RunHere(const std::vector<std::string>& arguments,
                    const std::shared_ptr<FileOpener>& files = DiskFileOpener()) {
    // files defaults to the disk opener; the parameter lets a caller hand RunInProcessFrom another
    // FileOpener.
    return RunInProcessFrom(dir_.Path(), arguments, files);
  }
  // Only names, not contents: enough to assert that a refused run added no file and that an output
  // landed under the expected name.
  std::set<std::string> FilesHere() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::vector<std::string> PictureLetters(const std::string& name) const {
    const std::optional<DecodedPng> png = ReadPng(dir_ / name);
    // A failed decode returns a one-row sentinel, so a comparison of rows fails with a readable
    // reason instead of reaching into an empty optional.
    if (!png) return {"not a PNG file of 8-bit RGB"};
    return Letters(*png);
  }

  TempDir dir_;
};

TEST_F(PictureCommandTest, EachTileInItsTerrainsColourOddRowsShiftedByHalfATile) {
  // MapWidth 4 lays the twelve tiles of kEveryTerrain out as 4 x 3.
  const BuiltSave built = Put("game.sav", {.Version = 39, .MapWidth = 4}, {kEveryTerrain});

  const CliResult result = RunHere({"picture", "game.sav", "--scale", "1", "-o", "out.png"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "game.sav: map 1: picture written to out.png\n");
  EXPECT_EQ(result.Err, "");
  // At scale 1 a tile is two pixels wide and one high, and odd rows start one pixel to the right.
  // Each row is therefore 2 x 4 + 1 = 9 pixels: even rows leave their last pixel as '.', the
  // colour outside the map, and odd rows their first. The tile of terrain value 13 shows as '?'.
  EXPECT_EQ(PictureLetters("out.png"), (std::vector<std::string>{
                                           "DDPPGGFF.",
                                           ".HHMMTTLL",
                                           "SSJJOO??.",
                                       }));
  // picture only reads FILE: its bytes are the same after the run.
  EXPECT_EQ(ReadBytes(dir_ / "game.sav"), built.Bytes);

  // Cities over their terrain.
  EXPECT_EQ(RunHere({"picture", "game.sav", "--scale=1", "-o", "cities.png", "--cities"}).Code, 0);
  // --cities draws City Present (C) over the Grassland and the Glacier, the two tiles holding it.
  // A Road, as on the Plains, leaves its tile in its terrain colour.
  EXPECT_EQ(PictureLetters("cities.png"), (std::vector<std::string>{
                                              "DDPPCCFF.",
                                              ".HHMMTTCC",
                                              "SSJJOO??.",
                                          }));
}

TEST_F(PictureCommandTest, ScaleMakesEachUnitThatManyPixelsEachWay) {
  Put("game.sav", {.Version = 44, .MapWidth = 4}, {kEveryTerrain});
  // At scale 3 each of a tile's two pixels becomes a 3 x 3 block. A row is then (2 x 4 + 1) x 3 =
  // 27 pixels and the picture 3 x 3 = 9 rows, and the odd rows' half-tile shift grows to three '.'
  // pixels.
  ASSERT_EQ(RunHere({"picture", "game.sav", "--scale", "3", "-o", "big.png"}).Code, 0);
  const std::vector<std::string> rows = PictureLetters("big.png");
  ASSERT_EQ(rows.size(), 9u);
  for (int y = 0; y < 3; ++y) EXPECT_EQ(rows[y], "DDDDDDPPPPPPGGGGGGFFFFFF...") << "row " << y;
  for (int y = 3; y < 6; ++y) EXPECT_EQ(rows[y], "...HHHHHHMMMMMMTTTTTTLLLLLL") << "row " << y;
  for (int y = 6; y < 9; ++y) EXPECT_EQ(rows[y], "SSSSSSJJJJJJOOOOOO??????...") << "row " << y;
}

TEST_F(PictureCommandTest, NamesThePictureAfterTheFileAndTheMapWithoutOutput) {
  // Two maps of 5 x 2 tiles: 22 x 8 pixels at the default scale, 4.
  const std::vector<TileBytes> map(10, TileBytes{0x0A, 0x00});
  Put("two maps.sav", {.Version = 50, .Count = 2, .MapWidth = 5}, {map, map});

  // Without -o the picture is named after FILE, its extension replaced by -mapN.png. This holds
  // even when only the first map is drawn.
  CliResult result = RunHere({"picture", "two maps.sav"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "two maps.sav: map 1: picture written to two maps-map1.png\n");
  const std::optional<DecodedPng> png = ReadPng(dir_ / "two maps-map1.png");
  ASSERT_TRUE(png);
  // At the default scale of 4, five tiles make (2 x 5 + 1) x 4 = 44 pixels across, and two rows
  // make 2 x 4 = 8 down.
  EXPECT_EQ(png->Width, 44);
  EXPECT_EQ(png->Height, 8);

  // '--map ALL' is accepted in capitals and draws every map, each to its own file.
  result = RunHere({"picture", "two maps.sav", "--map", "ALL"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "two maps.sav: map 1: picture written to two maps-map1.png\n"
                        "two maps.sav: map 2: picture written to two maps-map2.png\n");

  // With several maps, -o world.png becomes world-map1.png and world-map2.png: -mapN goes in
  // before the extension.
  result = RunHere({"picture", "two maps.sav", "--map", "all", "-o", "world.png"});
  EXPECT_EQ(result.Out, "two maps.sav: map 1: picture written to world-map1.png\n"
                        "two maps.sav: map 2: picture written to world-map2.png\n");
  // With one map number, -o is used exactly as given, even without a .png extension, and the file
  // is still a PNG.
  result = RunHere({"picture", "two maps.sav", "--map", "2", "-o", "second"});
  EXPECT_EQ(result.Out, "two maps.sav: map 2: picture written to second\n");
  // The pictures of every earlier run stay, and nothing else was written in the folder.
  EXPECT_EQ(FilesHere(), (std::set<std::string>{"two maps.sav", "two maps-map1.png", "two maps-map2.png",
                                                 "world-map1.png", "world-map2.png", "second"}));
  EXPECT_TRUE(ReadPng(dir_ / "second"));
}

TEST_F(PictureCommandTest, NamesThePictureAfterAFileNamedInAnyScript) {
  const std::vector<TileBytes> map(12, TileBytes{0x02, 0x00});
  // The name goes through PathFromArgument, so the Greek letters land on disk as given.
  const std::filesystem::path path = dir_.Path() / cli::PathFromArgument("Ελλάδα.v2.scn");
  WriteBytes(path, SaveWithTiles({.Version = 39, .MapWidth = 6}, {map}).Bytes);

  const CliResult result = RunHere({"picture", "Ελλάδα.v2.scn", "--scale", "1"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  // Only the last extension is replaced: 'Ελλάδα.v2.scn' gives 'Ελλάδα.v2-map1.png'.
  EXPECT_EQ(result.Out, "Ελλάδα.v2.scn: map 1: picture written to Ελλάδα.v2-map1.png\n");
  const std::optional<DecodedPng> png = ReadPng(dir_.Path() / cli::PathFromArgument("Ελλάδα.v2-map1.png"));
  ASSERT_TRUE(png);
  // Twelve tiles six wide make two rows; at scale 1 that is 2 x 6 + 1 = 13 pixels across and 2
  // down.
  EXPECT_EQ(png->Width, 13);
  EXPECT_EQ(png->Height, 2);
}

TEST_F(PictureCommandTest, MarksTheTilesTheRequestWouldChange) {
  Put("game.sav", {.Version = 39, .MapWidth = 4}, {kEveryTerrain});
  // Grassland, and the tiles holding City Present, without a Road: the Glacier holds one.
  const std::vector<std::string> request = {"--add", "road", "--on", "grassland,city-present"};

  std::vector<std::string> arguments = {"picture", "game.sav", "--scale", "1", "-o", "marked.png", "--cities"};
  arguments.insert(arguments.end(), request.begin(), request.end());
  const CliResult result = RunHere(arguments);
  EXPECT_EQ(result.Code, 0) << result.Err;
  // The count comes before the picture's name on the line. The Grassland matches both 'grassland'
  // and 'city-present' yet counts once, giving 1.
  EXPECT_EQ(result.Out, "game.sav: map 1: 1 tile would change; picture written to marked.png\n");
  // The Grassland's city stays in sight: its mark on the left of the tile's two pixels.
  EXPECT_EQ(PictureLetters("marked.png"), (std::vector<std::string>{
                                              "DDPPCXFF.",
                                              ".HHMMTTCC",
                                              "SSJJOO??.",
                                          }));
  // At scale 2, in the middle of the tile's top row of pixels; without --cities, not at all.
  arguments[3] = "2";
  EXPECT_EQ(RunHere(arguments).Code, 0);
  // At scale 2 the Grassland tile spans x 8 to 11 over two rows. The city mark is half of that, 2
  // x 1 pixels, centred in the top row at x 9 and 10, and the rest of the tile is magenta.
  EXPECT_EQ(PictureLetters("marked.png"), (std::vector<std::string>{
                                              "DDDDPPPPXCCXFFFF..",
                                              "DDDDPPPPXXXXFFFF..",
                                              "..HHHHMMMMTTTTCCCC",
                                              "..HHHHMMMMTTTTCCCC",
                                              "SSSSJJJJOOOO????..",
                                              "SSSSJJJJOOOO????..",
                                          }));
  // Without --cities the Glacier's city is no longer drawn, so it is L again, and the marked tile
  // is all magenta.
  std::erase(arguments, "--cities");
  EXPECT_EQ(RunHere(arguments).Out, "game.sav: map 1: 1 tile would change; picture written to marked.png\n");
  EXPECT_EQ(PictureLetters("marked.png"), (std::vector<std::string>{
                                              "DDDDPPPPXXXXFFFF..",
                                              "DDDDPPPPXXXXFFFF..",
                                              "..HHHHMMMMTTTTLLLL",
                                              "..HHHHMMMMTTTTLLLL",
                                              "SSSSJJJJOOOO????..",
                                              "SSSSJJJJOOOO????..",
                                          }));

  // Remove Road from every kind of land: the Plains and the Glacier.
  EXPECT_EQ(RunHere({"picture", "game.sav", "--scale", "1", "-o", "roads.png", "--remove", "road", "--on",
                     "desert,plains,grassland,forest,hills,mountains,tundra,glacier,swamp,jungle"})
                .Out,
            "game.sav: map 1: 2 tiles would change; picture written to roads.png\n");
  // Without --cities the Glacier's city shows no red; both its pixels carry the request's mark.
  EXPECT_EQ(PictureLetters("roads.png"), (std::vector<std::string>{
                                             "DDXXGGFF.",
                                             ".HHMMTTXX",
                                             "SSJJOO??.",
                                         }));
}

TEST_F(PictureCommandTest, MarksOnlyTheTilesWithinTheLimits) {
  Put("game.sav", {.Version = 39, .MapWidth = 4}, {kEveryTerrain});
  // Road on Desert, Plains, Hills and Ocean, in a rectangle across the map's edge: x from 6 over
  // the edge to 1 takes the Desert, the Forest, the Hills, the Glacier, the Swamp and the terrain
  // value 13; of those, the Desert and the Hills get a road. The Plains already hold one, and the
  // Ocean lies outside.
  const CliResult result = RunHere({"picture", "game.sav", "--scale", "1", "-o", "area.png", "--add", "road", "--on",
                                    "desert,plains,hills,ocean", "--area", "6,0,1,2"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  // Of the six tiles in the area, only the Desert and the Hills get a road, hence 2.
  EXPECT_EQ(result.Out, "game.sav: map 1: 2 tiles would change; picture written to area.png\n");
  EXPECT_EQ(PictureLetters("area.png"), (std::vector<std::string>{
                                            "XXPPGGFF.",
                                            ".XXMMTTLL",
                                            "SSJJOO??.",
                                        }));
}

// Random tiles on two maps of 40 x 25: the tiles marked are exactly those that edit changes on
// disk, and as many as edit --dry-run counts; with --cities too, where a city the request would
// change keeps the left of its two pixels.
struct RequestCase {
  // Identifies the case in failure output through PrintTo and in test names, and selects the city
  // check further down.
  const char* Name;
  // Appended alike to edit, edit --dry-run and picture, so all three see the same request.
  std::vector<std::string> Request;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.Name; }

// Reuses PictureCommandTest's folder and helpers for each parameter.
class PictureMarksTest : public PictureCommandTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(PictureMarksTest, TheTilesEditChangesAndNoOthers) {
  const RequestCase& c = GetParam();
  // Random tiles from Seed 11, 40 tiles wide, so 1000 tiles make 25 rows. The loop below reads two
  // maps' pictures.
  const BuiltSave built =
      BuildSave({.Version = 49, .Count = 5, .TileCount = 1000, .ExtraMaps = 1, .Seed = 11, .MapWidth = 40});
  WriteBytes(dir_ / "random.sav", built.Bytes);
  // Two copies: random.sav is only read by picture and the dry run, while edited.sav is edited for
  // real. Comparing its improvement bytes with the built ones shows what edit changed.
  WriteBytes(dir_ / "edited.sav", built.Bytes);

  std::vector<std::string> dryRun = {"edit", "random.sav", "--dry-run"};
  dryRun.insert(dryRun.end(), c.Request.begin(), c.Request.end());
  std::vector<std::string> edit = {"edit", "edited.sav"};
  edit.insert(edit.end(), c.Request.begin(), c.Request.end());
  std::vector<std::string> picture = {"picture", "random.sav", "--map", "all", "--scale", "1"};
  picture.insert(picture.end(), c.Request.begin(), c.Request.end());
  std::vector<std::string> withCities = picture;
  // This run has -o cities.png and --map all, so its pictures are cities-map1.png and
  // cities-map2.png. The plain run has no -o and gives random-map1.png and random-map2.png.
  withCities.insert(withCities.end(), {"--cities", "-o", "cities.png"});
  const CliResult counted = RunHere(dryRun);
  // edit must succeed on its own copy before the pictures are compared with what it changed.
  ASSERT_EQ(RunHere(edit).Code, 0);
  const CliResult drawn = RunHere(picture);
  ASSERT_EQ(drawn.Code, 0) << drawn.Err;
  const CliResult drawnWithCities = RunHere(withCities);
  ASSERT_EQ(drawnWithCities.Code, 0) << drawnWithCities.Err;

  // The edited file's bytes, read once and indexed by each tile's improvements offset.
  const Bytes after = ReadBytes(dir_ / "edited.sav");
  // The colours help lists for a tile the request would change and for City Present.
  const Pixel magenta = {255, 0, 255};
  const Pixel red = {224, 32, 32};
  std::string expectedOut;
  std::string expectedOutWithCities;
  std::size_t citiesMarked = 0;
  for (std::int64_t map = 0; map < 2; ++map) {
    const std::optional<DecodedPng> png = ReadPng(dir_ / ("random-map" + std::to_string(map + 1) + ".png"));
    const std::optional<DecodedPng> cities = ReadPng(dir_ / ("cities-map" + std::to_string(map + 1) + ".png"));
    ASSERT_TRUE(cities);
    ASSERT_TRUE(png);
    // At scale 1, 40 tiles are 2 x 40 + 1 = 81 pixels across, and each row of tiles is one pixel
    // down.
    ASSERT_EQ(png->Width, 81);
    ASSERT_EQ(png->Height, 25);
    std::size_t changed = 0;
    for (std::int64_t tile = 0; tile < 1000; ++tile) {
      // A tile changed exactly when its improvements byte differs after edit.
      const auto at = static_cast<std::size_t>(built.ImprovementsOffset(map, tile));
      const bool edited = after[at] != built.Bytes[at];
      changed += edited;
      const int row = static_cast<int>(tile / 40);
      const int column = static_cast<int>(tile % 40);
      // The tile's left pixel at scale 1: two pixels per column, plus one on odd rows. Tile 41,
      // for example, is row 1, column 1, so x = 3.
      const int x = 2 * column + row % 2;
      // Both pixels are magenta on a changed tile and neither is on an unchanged one, so no
      // terrain colour may equal magenta.
      ASSERT_EQ(png->At(x, row) == magenta, edited) << "map " << map + 1 << " tile " << tile;
      ASSERT_EQ(png->At(x + 1, row) == magenta, edited) << "map " << map + 1 << " tile " << tile;
      // The test takes bit 0x02 of the improvements byte before the edit as City Present.
      const bool city = (built.Bytes[at] & 0x02) != 0;
      // The left pixel with --cities: a changed tile without a city is magenta, any city shows red
      // there whether changed or not, and every other tile matches the plain picture.
      ASSERT_EQ(cities->At(x, row), edited && !city ? magenta : city ? red : png->At(x, row))
          << "map " << map + 1 << " tile " << tile;
      // The right pixel: a changed tile is magenta even with a city, since at scale 1 the city
      // mark covers only the left pixel. An unchanged city is red.
      ASSERT_EQ(cities->At(x + 1, row), edited ? magenta : city ? red : png->At(x + 1, row))
          << "map " << map + 1 << " tile " << tile;
      citiesMarked += edited && city;
    }
    // One tile reads 'tile', any other count 'tiles', as in picture's own output.
    const std::string count = std::to_string(changed) + (changed == 1 ? " tile would change" : " tiles would change");
    // edit --dry-run must report the same count for the same map.
    EXPECT_NE(counted.Out.find("random.sav: map " + std::to_string(map + 1) + ": " + count + "\n"), std::string::npos)
        << counted.Out;
    // The plain picture's lines join the count and the picture name with '; '.
    expectedOut += "random.sav: map " + std::to_string(map + 1) + ": " + count + "; picture written to random-map" +
                   std::to_string(map + 1) + ".png\n";
    expectedOutWithCities += "random.sav: map " + std::to_string(map + 1) + ": " + count +
                             "; picture written to cities-map" + std::to_string(map + 1) + ".png\n";
  }
  EXPECT_EQ(drawn.Out, expectedOut);
  EXPECT_EQ(drawnWithCities.Out, expectedOutWithCities);
  // This case must mark at least one city, so the left-pixel rule for a changed city is actually
  // exercised.
  if (std::string(c.Name) == "AddUnitOnDesertAndCities") {
    EXPECT_GT(citiesMarked, 0u) << "a city is marked";
  }
  // picture and the dry run leave random.sav as built.
  EXPECT_EQ(ReadBytes(dir_ / "random.sav"), built.Bytes);
}

// The cases cover each limit alone and together. They include owners with none, and an area whose
// x runs from 60 over the edge to 19 among the 80 half-tile columns. Landmass lists are split over
// two --landmass options, and --river and --no-river both appear.
INSTANTIATE_TEST_SUITE_P(
    Requests, PictureMarksTest,
    ::testing::Values(RequestCase{"AddRoadOnGrasslandAndPlains", {"--add", "road", "--on", "grassland,plains"}},
                      RequestCase{"RemovePollutionFromPollution", {"--remove", "pollution", "--on", "pollution"}},
                      RequestCase{"AddFarmlandOnOceanAndAirbase", {"--add", "farmland", "--on", "ocean,airbase"}},
                      RequestCase{"RemoveTransporterFromTransporter",
                                  {"--remove", "transporter", "--on", "transporter,hills"}},
                      RequestCase{"AddUnitOnDesertAndCities",
                                  {"--add", "unit-present", "--on", "desert,city-present"}},
                      RequestCase{"AddRoadOnLandOfFourCivilizationsOrNoOne",
                                  {"--add", "road", "--on", "grassland,plains", "--owner", "0,1,2,3,none"}},
                      RequestCase{"RemovePollutionAlongRiversAcrossTheEdge",
                                  {"--remove", "pollution", "--on", "pollution", "--area", "60,3,19,20", "--river"}},
                      RequestCase{"AddFarmlandOnLandmassesWithoutRiver",
                                  {"--add", "farmland", "--on", "ocean,airbase,desert", "--landmass",
                                   "0,3,5,7,11,13,17,19,23,29,31,37,41,43,47,53,59,61,67,71,73,79,83,89,97",
                                   "--landmass", "100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115",
                                   "--no-river"}},
                      RequestCase{"AddAirbaseEveryLimitAtOnce",
                                  {"--add", "airbase", "--on", "hills,mountains,tundra,glacier,road,railroad",
                                   "--area", "10,2,70,22", "--owner", "4,5,6,7,none", "--landmass",
                                   "128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143,144,145,146,147,"
                                   "148,149,150,151,152,153,154,155,156,157,158,159,160,161,162,163,164,165,166,167,"
                                   "168,169,170,171,172,173,174,175,176,177,178,179,180,181,182,183,184,185,186,187,"
                                   "188,189,190,191,192,193,194,195,196,197,198,199,200,201,202,203,204,205,206,207,"
                                   "208,209,210,211,212,213,214,215,216,217,218,219,220,221,222,223,224,225,226,227,"
                                   "228,229,230,231,232,233,234,235,236,237,238,239,240,241,242,243,244,245,246,247,"
                                   "248,249,250,251,252,253,254,255"}}),
    ByName());

// Four pairs of header words that do not give 12 tiles, taking the first word halved as the width.
// 8 and 4 give 16, 9 is odd, and the others are negative or a zero width.
TEST_F(PictureCommandTest, WordsThatDoNotMakeTheTileCountDrawNothing) {
  struct Case {
    std::int16_t DoubleWidth;
    std::int16_t Height;
    std::string Words;
  };
  for (const Case& c :
       {Case{8, 4, "8 and 4"}, Case{9, 3, "9 and 3"}, Case{-8, -3, "-8 and -3"}, Case{0, 12, "0 and 12"}}) {
    BuiltSave built = SaveWithTiles({.Version = 49, .Count = 1}, {kEveryTerrain});
    // The save is built with a consistent header, then its first two 16-bit words are overwritten,
    // so the file still holds 12 tiles of data.
    PutInt16(built.Bytes, built.MapHeaderOffset, c.DoubleWidth);
    PutInt16(built.Bytes, built.MapHeaderOffset + 2, c.Height);
    WriteBytes(dir_ / "odd.sav", built.Bytes);

    const CliResult result = RunHere({"picture", "odd.sav", "-o", "odd.png"});
    // Exit 1, nothing on standard output, and no picture file.
    EXPECT_EQ(result.Code, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "tilewright-cli: odd.sav: no picture drawn: the first two words of the map header, " +
                              c.Words + ", do not make 12 tiles (twice the width, then the height)\n");
    // A request with an area is refused for the area it cannot measure.
    const CliResult area =
        RunHere({"picture", "odd.sav", "-o", "odd.png", "--add", "road", "--on", "ocean", "--area", "0,0,1,1"});
    EXPECT_EQ(area.Code, 1);
    EXPECT_EQ(area.Out, "");
    // With a request that has an area, the message names the area that cannot be measured rather
    // than the picture.
    EXPECT_EQ(area.Err, "tilewright-cli: odd.sav: no area can be measured: the first two words of the map header, " +
                            c.Words + ", do not make 12 tiles (twice the width, then the height)\n");
    // Neither run left any file beside odd.sav.
    EXPECT_EQ(FilesHere(), std::set<std::string>{"odd.sav"});
    EXPECT_EQ(ReadBytes(dir_ / "odd.sav"), built.Bytes);
  }
}

struct RefusalCase {
  const char* Name;
  std::vector<std::string> Arguments;
  // The expected exit code. In these cases: 0 when a picture is drawn, 1 for a refused file or
  // request, 2 for a usage error (whose message ends with kTry), and 4 when the picture could not
  // be written.
  int Code;
  std::string Out;
  std::string Err;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.Name; }

class PictureRefusalTest : public PictureCommandTest, public ::testing::WithParamInterface<RefusalCase> {};

// The hint line that ends every usage error, the cases with exit code 2.
const std::string kTry = "Try 'tilewright-cli --help'.\n";

// one.sav: one map of 4 x 3; six.sav: six maps of 2 x 1. Refused requests and command lines
// write no picture.
TEST_P(PictureRefusalTest, PrintsThisAndWritesNoWrongPicture) {
  const RefusalCase& c = GetParam();
  // one.sav holds one map of 4 x 3 tiles; six.sav holds six maps of 2 x 1.
  const BuiltSave one = Put("one.sav", {.Version = 40, .MapWidth = 4}, {kEveryTerrain});
  const std::vector<TileBytes> small = {{0x02, 0x00}, {0x0A, 0x00}};
  const BuiltSave six = Put("six.sav", {.Version = 50, .MapWidth = 2}, {small, small, small, small, small, small});

  const CliResult result = RunHere(c.Arguments);
  EXPECT_EQ(result.Code, c.Code);
  EXPECT_EQ(result.Out, c.Out);
  EXPECT_EQ(result.Err, c.Err);
  // Both saves are compared after every case, whether it succeeds or is refused.
  EXPECT_EQ(ReadBytes(dir_ / "one.sav"), one.Bytes);
  EXPECT_EQ(ReadBytes(dir_ / "six.sav"), six.Bytes);
  // Successful cases write pictures; a refused one must leave only the two saves.
  if (c.Code != 0) {
    std::set<std::string> pictures = FilesHere();
    pictures.erase("one.sav");
    pictures.erase("six.sav");
    EXPECT_EQ(pictures, std::set<std::string>{});
  }
}

// A picture of map 5 or 6 is drawn, but a request there is refused, and with --map all only the
// first four maps get marks. '-o ./one.sav' counts as FILE itself and exits 4. The missing-folder
// message is the system's text. --dry-run belongs to edit and is unknown here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureRefusalTest,
    ::testing::Values(
        RefusalCase{"TransporterOnlyForSeveralMaps",
                    {"picture", "one.sav", "--add", "transporter", "--on", "ocean"},
                    1,
                    "",
                    "tilewright-cli: one.sav holds 1 map; Transporter is offered only for files of more than one "
                    "map.\n"},
        RefusalCase{"NoSuchMap", {"picture", "one.sav", "--map", "2"}, 1, "",
                    "tilewright-cli: one.sav holds 1 map; it has no map 2.\n"},
        RefusalCase{"RequestBeyondTheFourthMap",
                    {"picture", "six.sav", "--map", "5", "--add", "road", "--on", "ocean"},
                    1,
                    "",
                    "tilewright-cli: six.sav holds 6 maps; Tilewright edits the first four only, so map 5 cannot be "
                    "edited.\n"},
        RefusalCase{"PictureBeyondTheFourthMap", {"picture", "six.sav", "--map", "6", "-o", "6.png"}, 0,
                    "six.sav: map 6: picture written to 6.png\n", ""},
        RefusalCase{"EveryMapRequestMarksTheFirstFour",
                    {"picture", "six.sav", "--map", "all", "--add", "road", "--on", "ocean", "-o", "m.png"},
                    0,
                    "six.sav: map 1: 1 tile would change; picture written to m-map1.png\n"
                    "six.sav: map 2: 1 tile would change; picture written to m-map2.png\n"
                    "six.sav: map 3: 1 tile would change; picture written to m-map3.png\n"
                    "six.sav: map 4: 1 tile would change; picture written to m-map4.png\n"
                    "six.sav: map 5: picture written to m-map5.png; no tile is marked, as Tilewright edits the "
                    "first four maps only\n"
                    "six.sav: map 6: picture written to m-map6.png; no tile is marked, as Tilewright edits the "
                    "first four maps only\n",
                    ""},
        // The names follow from the command line alone, not from the maps the file holds.
        RefusalCase{"EveryMapOfAOneMapFileIsNamedByItsNumber", {"picture", "one.sav", "--map", "all", "-o", "o.png"},
                    0, "one.sav: map 1: picture written to o-map1.png\n", ""},
        RefusalCase{"AreaOutsideTheMap",
                    {"picture", "one.sav", "--add", "road", "--on", "ocean", "--area", "0,0,8,0"},
                    1,
                    "",
                    "tilewright-cli: one.sav: the area's corner 8,0 lies outside the map (x from 0 to 7, y from 0 to "
                    "2).\n"},
        RefusalCase{"NotFound", {"picture", "gone.sav"}, 1, "", "tilewright-cli: gone.sav was not found.\n"},
        RefusalCase{"NotOverTheFileItself", {"picture", "one.sav", "-o", "./one.sav"}, 4, "",
                    "tilewright-cli: one.sav: map 1: the picture is not written over the file itself; name another "
                    "with -o\n"},
        RefusalCase{"FolderMissing", {"picture", "one.sav", "-o", "missing/one.png"}, 4, "",
                    "tilewright-cli: one.sav: map 1: the picture could not be written to missing/one.png: No such "
                    "file or directory\n"},
        RefusalCase{"UsageTwoFiles", {"picture", "one.sav", "six.sav"}, 2, "",
                    "tilewright-cli: 'picture' draws one FILE at a time\n" + kTry},
        RefusalCase{"UsageNoFile", {"picture", "--scale", "2"}, 2, "", "tilewright-cli: no FILE given\n" + kTry},
        RefusalCase{"UsageScaleZero", {"picture", "one.sav", "--scale", "0"}, 2, "",
                    "tilewright-cli: '--scale' takes a whole number from 1 to 16, not '0'\n" + kTry},
        RefusalCase{"UsageScaleTooLarge", {"picture", "one.sav", "--scale=17"}, 2, "",
                    "tilewright-cli: '--scale' takes a whole number from 1 to 16, not '17'\n" + kTry},
        RefusalCase{"UsageScaleNotANumber", {"picture", "one.sav", "--scale", "2x"}, 2, "",
                    "tilewright-cli: '--scale' takes a whole number from 1 to 16, not '2x'\n" + kTry},
        RefusalCase{"UsageAllWithNumbers", {"picture", "six.sav", "--map", "all,2"}, 2, "",
                    "tilewright-cli: '--map all' cannot be given with map numbers\n" + kTry},
        RefusalCase{"UsageMapNotANumber", {"picture", "six.sav", "--map", "first"}, 2, "",
                    "tilewright-cli: '--map' takes map numbers from 1 or 'all', not 'first'\n" + kTry},
        RefusalCase{"UsageRequestWithoutKinds", {"picture", "one.sav", "--add", "road"}, 2, "",
                    "tilewright-cli: say on which tiles: '--on KINDS'\n" + kTry},
        RefusalCase{"UsageKindsWithoutRequest", {"picture", "one.sav", "--on", "ocean"}, 2, "",
                    "tilewright-cli: say what to do: '--add IMPROVEMENTS' or '--remove IMPROVEMENTS'\n" + kTry},
        RefusalCase{"UsageLimitsWithoutRequest", {"picture", "one.sav", "--river"}, 2, "",
                    "tilewright-cli: say what to do: '--add IMPROVEMENTS' or '--remove IMPROVEMENTS'\n" + kTry},
        RefusalCase{"UsageLandmassAbove255",
                    {"picture", "one.sav", "--add", "road", "--on", "ocean", "--landmass", "300"}, 2, "",
                    "tilewright-cli: '--landmass' takes landmass numbers from 0 to 255, not '300'\n" + kTry},
        RefusalCase{"UsageOutputEmpty", {"picture", "one.sav", "-o="}, 2, "",
                    "tilewright-cli: '-o' needs a value\n" + kTry},
        RefusalCase{"UsageNoDryRunHere", {"picture", "one.sav", "--dry-run"}, 2, "",
                    "tilewright-cli: unknown option '--dry-run'\n" + kTry}),
    ByName());

TEST_F(PictureCommandTest, HelpTellsTheNamesOfThePicturesAndListsTheColours) {
  // Help is printed with exit code 0 and needs no file.
  const CliResult result = RunInProcess({"picture", "--help"});
  EXPECT_EQ(result.Code, 0);
  // The -o naming rule in help matches what the naming tests see: -mapN for several maps and for
  // '--map all'.
  EXPECT_NE(result.Out.find("  -o OUT.png   Write the picture to OUT.png instead; of several maps, or of\n"
                            "               '--map all' even when FILE holds one map, to OUT-mapN.png.\n"),
            std::string::npos)
      << result.Out;
  EXPECT_NE(result.Out.find("The colours of a picture (red, green, blue):\n"
                            "  Desert                           227 207 141  #E3CF8D\n"),
            std::string::npos)
      << result.Out;
  // Each colour appears as decimal red, green and blue, then as hex. Magenta and red here are the
  // values the marks test compares against.
  EXPECT_NE(result.Out.find("  Ocean                             33  72 158  #21489E\n"
                            "  Other value (11 to 15)            64  64  64  #404040\n"
                            "  City Present                     224  32  32  #E02020\n"
                            "  A tile the request would change  255   0 255  #FF00FF\n"
                            "  Outside the map                    0   0   0  #000000\n"
                            "With --cities, a tile the request would change that holds City Present shows\n"
                            "both: the request's colour with, in its middle, a mark in the colour of City\n"
                            "Present, half the tile's width and height (at --scale 1, its left pixel).\n"),
            std::string::npos)
      << result.Out;
}

}  // namespace
}  // namespace tilewright::testing
