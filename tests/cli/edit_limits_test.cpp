// `edit` with limits of where the request lands (--area, --owner, --landmass, --river and
// --no-river), on a file laid out tile by tile: the tiles that change on disk, what is printed,
// and the command lines and files that are refused. The tiles each case changes are worked out
// by hand from the map drawn below.
#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values written into TileBytes. kRiver is a bit OR-ed onto a terrain byte, and a Grassland tile
// carrying it still counts as grassland for --on: NoLimit lists tiles 1, 4 and 11.
constexpr std::uint8_t kGrassland = 0x02, kOcean = 0x0A, kRiver = 0x80, kRoad = 0x10;
// The owner byte of a tile no civilization owns. --owner matches it only through the word 'none',
// and '15' given as a number is refused (UsageOwnerOfFifteen).
constexpr std::uint8_t kNoOne = 15;

// Two maps 4 tiles wide and 3 high (the header's words: 8 and 3). The game's coordinates of
// their tiles:
//   tiles 0-3:  (0,0) (2,0) (4,0) (6,0)
//   tiles 4-7:  (1,1) (3,1) (5,1) (7,1)
//   tiles 8-11: (0,2) (2,2) (4,2) (6,2)
// Map 1: landmass 1 is land on the left, 2 the sea, 3 an island on the right; a river runs
// through tiles 1, 4 and 11; civilization 0 owns 0, 1 and 8, 2 owns 4, 7 owns the island; tile
// 8 already holds a Road, so Road never changes it.
// Map 2: Grassland without a river, all landmass 9; civilization 0 owns tiles 0-5, 1 the rest.
const std::vector<TileBytes> kMap1 = {
    {kGrassland, 0, 1, 0},          {kGrassland | kRiver, 0, 1, 0}, {kOcean, 0, 2, kNoOne},     {kGrassland, 0, 3, 7},
    {kGrassland | kRiver, 0, 1, 2}, {kGrassland, 0, 1, kNoOne},     {kOcean, 0, 2, kNoOne},     {kOcean, 0, 2, kNoOne},
    {kGrassland, kRoad, 1, 0},      {kOcean, 0, 2, kNoOne},         {kGrassland, 0, 3, 7},      {kGrassland | kRiver, 0, 3, 7},
};
// Tiles go in the same order as kMap1, so a tile number in a LimitsCase names the same coordinates
// on both maps. Only owner and area can split map 2, since every tile shares terrain, river state
// and landmass.
std::vector<TileBytes> Map2() {
  std::vector<TileBytes> tiles;
  for (std::uint8_t g = 0; g < 12; ++g) tiles.push_back({kGrassland, 0, 9, static_cast<std::uint8_t>(g < 6 ? 0 : 1)});
  return tiles;
}

// MapWidth 4 and 12 tiles a map give the header words 8 and 3 that the area checks measure
// against. Each test builds a fresh copy and compares the file on disk against its Bytes.
BuiltSave LimitsSave() {
  return SaveWithTiles({.Version = 49, .Count = 2, .Seed = 3, .MapWidth = 4}, {kMap1, Map2()});
}

// Road on every tile of both terrains: the limits alone say where it lands.
const std::vector<std::string> kRoadEverywhere = {"--add", "road", "--on", "grassland,ocean"};

// Each test gets its own TempDir. RunHere runs the command in-process from that folder, so the
// bare name 'limits.sav' resolves there.
class EditLimitsTest : public ::testing::Test {
 protected:
  CliResult RunHere(const std::vector<std::string>& arguments) { return RunInProcessFrom(dir_.Path(), arguments); }

  TempDir dir_;
};

// One accepted set of limits and the tiles, by number, that must get a Road on each map. Tile 8 of
// map 1 is never listed, because it already holds one.
struct LimitsCase {
  const char* Name;
  std::vector<std::string> Limits;
  std::vector<int> Map1;  // the tiles that get a Road
  std::vector<int> Map2;
};

// Lets gtest print the case's name, not its raw bytes, when a parameter shows up in a failure.
void PrintTo(const LimitsCase& c, std::ostream* out) { *out << c.Name; }

class EditWithinLimitsTest : public EditLimitsTest, public ::testing::WithParamInterface<LimitsCase> {};

// Phrases a count the way the command prints it: one tile gives '1 tile', while none or three give
// '0 tiles' and '3 tiles'.
std::string Count(const std::vector<int>& tiles) {
  return std::to_string(tiles.size()) + (tiles.size() == 1 ? " tile" : " tiles");
}

// Each case's limits follow the same Road request. Repeating --owner or --landmass widens the set:
// OwnerGivenTwice finds owner 2 on map 1 and owner 1 on map 2. Limits of different kinds must all
// hold, so EveryLimitAtOnce narrows the area's tiles 0-7 to owners 0 and 2 (tiles 0, 1, 4), then
// to landmass 1, then to a river (tiles 1, 4).
TEST_P(EditWithinLimitsTest, ExactlyTheTilesThatMeetEveryLimitChange) {
  const LimitsCase& c = GetParam();
  const BuiltSave built = LimitsSave();
  WriteBytes(dir_ / "limits.sav", built.Bytes);
  std::vector<std::string> arguments = {"edit", "limits.sav"};
  arguments.insert(arguments.end(), kRoadEverywhere.begin(), kRoadEverywhere.end());
  arguments.insert(arguments.end(), c.Limits.begin(), c.Limits.end());

  // The dry run comes first, on the untouched file. It must print the counts as 'would change' and
  // leave every byte as built, so the real run below starts from the same bytes.
  arguments.push_back("--dry-run");
  const CliResult counted = RunHere(arguments);
  EXPECT_EQ(counted.Code, 0) << counted.Err;
  EXPECT_EQ(counted.Out, "limits.sav: map 1: " + Count(c.Map1) + " would change\nlimits.sav: map 2: " + Count(c.Map2) +
                             " would change\n");
  EXPECT_EQ(ReadBytes(dir_ / "limits.sav"), built.Bytes);

  // Dropping the trailing --dry-run leaves the very same request, so the counts printed now must
  // match the dry run's.
  arguments.pop_back();
  const CliResult edited = RunHere(arguments);
  EXPECT_EQ(edited.Code, 0) << edited.Err;
  EXPECT_EQ(edited.Out, "limits.sav: map 1: " + Count(c.Map1) + " changed\nlimits.sav: map 2: " + Count(c.Map2) +
                            " changed\n");
  EXPECT_EQ(edited.Err, "");
  // Each listed tile starts with improvements 0, so writing kRoad over that byte equals adding a
  // Road. Any other byte that differs on disk fails the comparison.
  Bytes expected = built.Bytes;
  for (const int tile : c.Map1) expected[built.ImprovementsOffset(0, tile)] = kRoad;
  for (const int tile : c.Map2) expected[built.ImprovementsOffset(1, tile)] = kRoad;
  EXPECT_EQ(ReadBytes(dir_ / "limits.sav"), expected);
}

// Tile i lies on row i/4 at x = 2*(i%4) + row%2. So --area 1,0,4,1 keeps x 2 and 4 on row 0 (tiles
// 1, 2) and x 1 and 3 on row 1 (tiles 4, 5). An area whose X0 exceeds X1 wraps: 6,1,1,2 takes x 6,
// 7, 0, 1 on rows 1-2, giving tiles 7, 4, 8, 11, and map 1 drops 8 for its Road. 7,0,7,0 finds no
// tile, because row 0 holds only even x.
INSTANTIATE_TEST_SUITE_P(
    Limits, EditWithinLimitsTest,
    ::testing::Values(
        LimitsCase{"NoLimit", {}, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        LimitsCase{"OneOwner", {"--owner", "0"}, {0, 1}, {0, 1, 2, 3, 4, 5}},
        LimitsCase{"TwoOwners", {"--owner", "0,2"}, {0, 1, 4}, {0, 1, 2, 3, 4, 5}},
        LimitsCase{"OwnedByNoOne", {"--owner", "none"}, {2, 5, 6, 7, 9}, {}},
        LimitsCase{"NoneAmongNumbersInAnyCase", {"--owner", "7, NONE"}, {2, 3, 5, 6, 7, 9, 10, 11}, {}},
        LimitsCase{"OwnerGivenTwice", {"--owner", "2", "--owner=1"}, {4}, {6, 7, 8, 9, 10, 11}},
        LimitsCase{"OneLandmass", {"--landmass", "3"}, {3, 10, 11}, {}},
        LimitsCase{"LandmassGivenTwice", {"--landmass", "1", "--landmass", "3,9"}, {0, 1, 3, 4, 5, 10, 11},
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        LimitsCase{"WithARiver", {"--river"}, {1, 4, 11}, {}},
        LimitsCase{"WithoutARiver", {"--no-river"}, {0, 2, 3, 5, 6, 7, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        LimitsCase{"Area", {"--area", "1,0,4,1"}, {1, 2, 4, 5}, {1, 2, 4, 5}},
        LimitsCase{"AreaOfOneTile", {"--area=3,1,3,1"}, {5}, {5}},
        LimitsCase{"AreaAcrossTheMapsEdge", {"--area", "6,1,1,2"}, {4, 7, 11}, {4, 7, 8, 11}},
        LimitsCase{"AreaOfTheWholeMap", {"--area", "0,0,7,2"}, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11},
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        LimitsCase{"AreaOnTheLastRow", {"--area", " 0, 2, 7, 2 "}, {9, 10, 11}, {8, 9, 10, 11}},
        LimitsCase{"AreaOnTheLastColumnWhereNoTileIs", {"--area", "7,0,7,0"}, {}, {}},
        LimitsCase{"EveryLimitAtOnce", {"--area", "0,0,7,1", "--owner", "0,2", "--landmass", "1", "--river"}, {1, 4},
                   {}},
        LimitsCase{"LimitsNoTileMeets", {"--owner", "7", "--landmass", "1"}, {}, {}}),
    ByName());

// A command line refused before any tile is written. Code is 1 when only the file shows the fault,
// such as an area corner outside its map, and 2 for a fault in the command line itself, whose
// message ends with kTry.
struct RefusalCase {
  const char* Name;
  std::vector<std::string> Arguments;  // after "edit limits.sav" and the request
  int Code;
  std::string Err;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.Name; }

class EditLimitsRefusalTest : public EditLimitsTest, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is written, and nothing printed on the output.
TEST_P(EditLimitsRefusalTest, IsToldInOneLineAndWritesNothing) {
  const RefusalCase& c = GetParam();
  const BuiltSave built = LimitsSave();
  WriteBytes(dir_ / "limits.sav", built.Bytes);
  std::vector<std::string> arguments = {"edit", "limits.sav"};
  arguments.insert(arguments.end(), kRoadEverywhere.begin(), kRoadEverywhere.end());
  arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());

  // Nothing reaches standard output, not even with --dry-run in AreaAcrossTheEdgeFromBeyondIt: the
  // corner x 9 is refused against the file before anything is counted.
  const CliResult result = RunHere(arguments);
  EXPECT_EQ(result.Code, c.Code);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, c.Err);
  EXPECT_EQ(ReadBytes(dir_ / "limits.sav"), built.Bytes);
}

// Appended only to the code-2 refusals. Refusals that depend on the file's contents end at their
// own sentence.
const std::string kTry = "\nTry 'tilewright-cli --help'.\n";

// Each corner is checked against the file's map, so 8 on a map whose x stops at 7 gives code 1. A
// number too large to read, such as 99999999999, is a usage fault with code 2. Y0 above Y1 is
// always refused, since an area wraps only across x.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditLimitsRefusalTest,
    ::testing::Values(
        // What only the file tells: x runs from 0 to 7 and y from 0 to 2 on its maps.
        RefusalCase{"AreaBeyondTheRightEdge", {"--area", "0,0,8,2"}, 1,
                    "tilewright-cli: limits.sav: the area's corner 8,2 lies outside the map (x from 0 to 7, y from 0 "
                    "to 2).\n"},
        RefusalCase{"AreaBelowTheLastRow", {"--area", "0,0,7,3"}, 1,
                    "tilewright-cli: limits.sav: the area's corner 7,3 lies outside the map (x from 0 to 7, y from 0 "
                    "to 2).\n"},
        RefusalCase{"AreaAcrossTheEdgeFromBeyondIt", {"--area", "9,0,1,1", "--dry-run"}, 1,
                    "tilewright-cli: limits.sav: the area's corner 9,0 lies outside the map (x from 0 to 7, y from 0 "
                    "to 2).\n"},
        // What the command line alone shows wrong.
        RefusalCase{"UsageCivilizationAboveSeven", {"--owner", "8"}, 2,
                    "tilewright-cli: '--owner' takes civilizations from 0 to 7 or 'none', not '8'" + kTry},
        RefusalCase{"UsageNegativeCivilization", {"--owner", "1,-1"}, 2,
                    "tilewright-cli: '--owner' takes civilizations from 0 to 7 or 'none', not '-1'" + kTry},
        RefusalCase{"UsageCivilizationNotANumber", {"--owner", "rome"}, 2,
                    "tilewright-cli: '--owner' takes civilizations from 0 to 7 or 'none', not 'rome'" + kTry},
        RefusalCase{"UsageOwnerOfFifteen", {"--owner", "15"}, 2,
                    "tilewright-cli: '--owner' takes civilizations from 0 to 7 or 'none', not '15'" + kTry},
        RefusalCase{"UsageEmptyOwner", {"--owner", "1,,2"}, 2,
                    "tilewright-cli: '--owner' has an empty number in its list" + kTry},
        RefusalCase{"UsageLandmassAbove255", {"--landmass", "256"}, 2,
                    "tilewright-cli: '--landmass' takes landmass numbers from 0 to 255, not '256'" + kTry},
        RefusalCase{"UsageNegativeLandmass", {"--landmass", "-3"}, 2,
                    "tilewright-cli: '--landmass' takes landmass numbers from 0 to 255, not '-3'" + kTry},
        RefusalCase{"UsageLandmassNotANumber", {"--landmass", "1.5"}, 2,
                    "tilewright-cli: '--landmass' takes landmass numbers from 0 to 255, not '1.5'" + kTry},
        RefusalCase{"UsageLandmassWithoutValue", {"--landmass"}, 2,
                    "tilewright-cli: '--landmass' needs a value" + kTry},
        RefusalCase{"UsageRiverAndNoRiver", {"--river", "--no-river"}, 2,
                    "tilewright-cli: '--river' and '--no-river' cannot be given together" + kTry},
        RefusalCase{"UsageRiverWithAValue", {"--river=yes"}, 2, "tilewright-cli: '--river' takes no value" + kTry},
        RefusalCase{"UsageAreaOfThreeNumbers", {"--area", "1,2,3"}, 2,
                    "tilewright-cli: '--area' takes X0,Y0,X1,Y1, four whole numbers from 0, not '1,2,3'" + kTry},
        RefusalCase{"UsageAreaOfFiveNumbers", {"--area", "1,2,3,4,5"}, 2,
                    "tilewright-cli: '--area' takes X0,Y0,X1,Y1, four whole numbers from 0, not '1,2,3,4,5'" + kTry},
        RefusalCase{"UsageAreaNegative", {"--area", "0,-1,2,2"}, 2,
                    "tilewright-cli: '--area' takes X0,Y0,X1,Y1, four whole numbers from 0, not '0,-1,2,2'" + kTry},
        RefusalCase{"UsageAreaNotNumbers", {"--area", "a,b,c,d"}, 2,
                    "tilewright-cli: '--area' takes X0,Y0,X1,Y1, four whole numbers from 0, not 'a,b,c,d'" + kTry},
        RefusalCase{"UsageAreaTooLarge", {"--area", "0,0,99999999999,1"}, 2,
                    "tilewright-cli: '--area' takes X0,Y0,X1,Y1, four whole numbers from 0, not "
                    "'0,0,99999999999,1'" + kTry},
        RefusalCase{"UsageAreaWithAnEmptyNumber", {"--area", "0,,1,1"}, 2,
                    "tilewright-cli: '--area' has an empty number in its list" + kTry},
        RefusalCase{"UsageAreaUpsideDown", {"--area", "0,2,7,1"}, 2,
                    "tilewright-cli: '--area' takes Y0 no greater than Y1 (an area crosses only the map's left and "
                    "right edge), not '0,2,7,1'" + kTry},
        RefusalCase{"UsageAreaTwice", {"--area", "0,0,1,1", "--area", "2,0,3,1"}, 2,
                    "tilewright-cli: '--area' can be given only once: a request has one area" + kTry},
        RefusalCase{"UsageAreaWithoutValue", {"--area="}, 2, "tilewright-cli: '--area' needs a value" + kTry}),
    ByName());

// The area needs the map's shape, which the first two words of the map header give; a limit of
// owner, landmass or river does not. Here the second word says 4: 8 and 4 would make 16 tiles,
// not 12.
TEST_F(EditLimitsTest, AnAreaOnAFileWhoseHeaderGivesNoShapeIsRefused) {
  BuiltSave built = LimitsSave();
  // Only the header's second word changes, from 3 to 4. The tile bytes stay exactly as built.
  PutInt16(built.Bytes, built.MapHeaderOffset + 2, 4);
  WriteBytes(dir_ / "odd.sav", built.Bytes);
  std::vector<std::string> arguments = {"edit", "odd.sav"};
  arguments.insert(arguments.end(), kRoadEverywhere.begin(), kRoadEverywhere.end());

  // A real run and a dry run must both refuse the area with code 1 and leave the file's bytes
  // alone.
  for (const bool dryRun : {false, true}) {
    // Each pass works on its own copy, so the area and --dry-run never reach the run after the
    // loop.
    std::vector<std::string> withArea = arguments;
    withArea.insert(withArea.end(), {"--area", "0,0,1,1"});
    if (dryRun) withArea.push_back("--dry-run");
    const CliResult refused = RunHere(withArea);
    EXPECT_EQ(refused.Code, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err, "tilewright-cli: odd.sav: no area can be measured: the first two words of the map header, "
                           "8 and 4, do not make 12 tiles (twice the width, then the height)\n");
    EXPECT_EQ(ReadBytes(dir_ / "odd.sav"), built.Bytes);
  }

  // Without --area the same header is accepted. Owner 2 holds only tile 4 of map 1, which has a
  // river, and map 2 has no civilization 2, so exactly one tile changes.
  arguments.insert(arguments.end(), {"--owner", "2", "--river"});
  const CliResult edited = RunHere(arguments);
  EXPECT_EQ(edited.Code, 0) << edited.Err;
  EXPECT_EQ(edited.Out, "odd.sav: map 1: 1 tile changed\nodd.sav: map 2: 0 tiles changed\n");
  Bytes expected = built.Bytes;
  expected[built.ImprovementsOffset(0, 4)] = kRoad;
  EXPECT_EQ(ReadBytes(dir_ / "odd.sav"), expected);
}

// A refused file does not stop the others, as with any refusal.
TEST_F(EditLimitsTest, AFileTheAreaDoesNotFitIsRefusedAndTheOthersEdited) {
  // The other file, limits.sav, has x from 0 to 7, so a corner at x 10 cannot fit it.
  const BuiltSave built = LimitsSave();
  WriteBytes(dir_ / "limits.sav", built.Bytes);
  // Six tiles wide and two high, so x runs from 0 to 11. Every tile is Ocean on landmass 2 owned
  // by civilization 3, so the area alone decides which tiles change.
  const BuiltSave wide = SaveWithTiles({.Version = 39, .MapWidth = 6}, {std::vector<TileBytes>(12, {kOcean, 0, 2, 3})});
  WriteBytes(dir_ / "wide.sav", wide.Bytes);

  // wide.sav is named first, and its line is printed. limits.sav is refused, so the run ends with
  // code 1 even though wide.sav is written.
  const CliResult result = RunHere({"edit", "wide.sav", "limits.sav", "--add", "road", "--on", "ocean", "--area",
                                    "10,0,1,1"});
  EXPECT_EQ(result.Code, 1);
  EXPECT_EQ(result.Out, "wide.sav: map 1: 4 tiles changed\n");
  EXPECT_EQ(result.Err, "tilewright-cli: limits.sav: the area's corner 10,0 lies outside the map (x from 0 to 7, y "
                        "from 0 to 2).\n");
  Bytes expected = wide.Bytes;
  // (10,0), (0,0), (11,1), (1,1): tiles 5, 0, 11 and 6 of the map 6 wide and 2 high.
  for (const int tile : {0, 5, 6, 11}) expected[wide.ImprovementsOffset(0, tile)] = kRoad;
  EXPECT_EQ(ReadBytes(dir_ / "wide.sav"), expected);
  // The refused file keeps its bytes as built.
  EXPECT_EQ(ReadBytes(dir_ / "limits.sav"), built.Bytes);
}

}  // namespace
}  // namespace tilewright::testing
