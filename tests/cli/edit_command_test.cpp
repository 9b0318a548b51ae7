// `edit` on files made by the test builder: what it prints, its exit codes, and the bytes it
// leaves on disk. Expected Improvements are worked out by hand from the tiles set.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli/run_cli.h"
#include "cli_fixture.h"
#include "support/case_name.h"
#include "support/faulty_file.h"
#include "support/temp_dir.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Two maps of four tiles.
// Map 1: Desert with Pollution; Plains with nothing; Grassland with Pollution and Road;
//        terrain value 11 (no terrain) with Pollution.
// Map 2: Grassland with nothing; Plains with Road; Ocean with Transporter (Pollution and City
//        Present); Grassland with a river flag, holding Farmland (Irrigation and Mining).
BuiltSave TwoMapSave() {
  // Each pair is a terrain byte and an Improvements byte. The low four bits of the terrain byte
  // name the terrain, so 0x12 is Grassland with the 0x10 flag. In the Improvements byte, 0x80 is
  // Pollution, 0x10 Road, 0x02 City Present, and 0x04 and 0x08 are Irrigation and Mining.
  return SaveWithTiles({.Version = 49, .Count = 3, .Seed = 7},
                       {{{0x00, 0x80}, {0x01, 0x00}, {0x02, 0x90}, {0x0B, 0x80}},
                        {{0x02, 0x00}, {0x01, 0x10}, {0x0A, 0x82}, {0x12, 0x0C}}});
}

// One change the edit must make: map (from 0), tile, the Improvements after.
struct Change {
  // The map counted from 0, where the program's output counts from 1.
  int Map;
  int Tile;
  // The whole Improvements byte expected after the edit, not just the bits added or removed.
  std::uint8_t After;
};

// Starts from the bytes as built and overwrites only the named Improvements bytes, so every other
// byte must come out unchanged; an empty list means the file must be exactly as built.
Bytes Changed(const BuiltSave& built, const std::vector<Change>& changes) {
  Bytes bytes = built.Bytes;
  for (const Change& change : changes) bytes[built.ImprovementsOffset(change.Map, change.Tile)] = change.After;
  return bytes;
}

// Gives each test a fresh temporary folder to put its files in and to run the program from.
class EditCommandTest : public ::testing::Test {
 protected:
  // Writes the bytes into the test's folder and returns the full path, which the test reads back
  // after the run.
  std::filesystem::path Put(const std::string& name, const Bytes& bytes) {
    const auto path = dir_ / name;
    WriteBytes(path, bytes);
    return path;
  }
  // Runs from the test's folder, so that files are named as a user there would name them.
  CliResult RunHere(const std::vector<std::string>& arguments,
                    const std::shared_ptr<FileOpener>& files = DiskFileOpener()) {
    return RunInProcessFrom(dir_.Path(), arguments, files);
  }

  TempDir dir_;
};

// One run of the program: its exact exit code, output and error text, and the Improvements bytes
// it must leave changed in plain.sav.
struct EditCase {
  const char* Name;
  std::vector<std::string> Arguments;
  int Code;
  std::string Out;
  std::string Err;
  std::vector<Change> Changes;  // to plain.sav
};

// Lets googletest print a case by its name in failure messages instead of dumping its fields.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.Name; }

// Runs every EditCase listed below as its own test on a fresh fixture folder.
class EditRequestTest : public EditCommandTest, public ::testing::WithParamInterface<EditCase> {};

// Each case starts from the same three files: plain.sav, a single.sav of one map at version 39,
// and notes.txt, which is not a savegame.
TEST_P(EditRequestTest, PrintsTheChangesAndLeavesTheseBytesOnDisk) {
  const EditCase& c = GetParam();
  const BuiltSave plain = TwoMapSave();
  const auto path = Put("plain.sav", plain.Bytes);
  const BuiltSave single = SaveWithTiles({.Version = 39}, {{{0x00, 0x00}, {0x0A, 0x80}}});
  const auto singlePath = Put("single.sav", single.Bytes);
  Put("notes.txt", {'n', 'o', 't', 'e', 's'});

  // The run starts in the fixture's folder, so the cases name files by their bare names.
  const CliResult result = RunHere(c.Arguments);
  EXPECT_EQ(result.Code, c.Code);
  EXPECT_EQ(result.Out, c.Out);
  EXPECT_EQ(result.Err, c.Err);
  // Usage mistakes (exit 2) and refused requests (exit 1, nothing written) list no changes, so the
  // whole file must still be as built.
  EXPECT_EQ(ReadBytes(path), Changed(plain, c.Changes));
  // No case changes single.sav: the only cases that name it are refused for asking for Transporter
  // on a file of one map.
  EXPECT_EQ(ReadBytes(singlePath), single.Bytes);
}

// The line that every usage mistake ends with, after its own message on the error stream.
const std::string kTry = "Try 'tilewright-cli --help'.\n";

// Worked through TwoMapSave: removing Pollution from Pollution tiles turns 0x80, 0x90 and 0x80 on
// map 1 into 0x00, 0x10 and 0x00, and takes only 0x80 off 0x82 on map 2, while Transporter, as an
// improvement, takes both bits (0x82 to 0x00). Road on Grassland and Plains of map 2 counts 2
// tiles, because the Plains tile already has Road and the river Grassland matches by its low bits.
// Airbase (0x42) lands only on the Farmland tile, 0x0C to 0x4E. Counts are of tiles whose byte
// changes, listed in map order whatever order --map gives.
INSTANTIATE_TEST_SUITE_P(
    Requests, EditRequestTest,
    ::testing::Values(
        EditCase{"RemovePollutionFromEveryTile",
                 {"edit", "plain.sav", "--remove", "pollution", "--on", "pollution"},
                 0,
                 "plain.sav: map 1: 3 tiles changed\nplain.sav: map 2: 1 tile changed\n",
                 "",
                 {{0, 0, 0x00}, {0, 2, 0x10}, {0, 3, 0x00}, {1, 2, 0x02}}},
        EditCase{"AddRoadToGrasslandAndPlainsOfMap2",
                 {"edit", "plain.sav", "--add", "ROAD", "--on", "Grassland, plains", "--map", "2"},
                 0,
                 "plain.sav: map 2: 2 tiles changed\n",
                 "",
                 {{1, 0, 0x10}, {1, 3, 0x1C}}},
        EditCase{"DryRunCountsAndWritesNothing",
                 {"edit", "--dry-run", "plain.sav", "--add=road", "--on=grassland,plains", "--map=2"},
                 0,
                 "plain.sav: map 2: 2 tiles would change\n",
                 "",
                 {}},
        EditCase{"TransporterComesOffOceanWithBothItsBits",
                 {"edit", "plain.sav", "--remove", "transporter", "--on", "ocean"},
                 0,
                 "plain.sav: map 1: 0 tiles changed\nplain.sav: map 2: 1 tile changed\n",
                 "",
                 {{1, 2, 0x00}}},
        EditCase{"AFilterOfTwoBitsPicksOnlyTilesWithBoth",
                 {"edit", "plain.sav", "--add", "airbase", "--on", "farmland"},
                 0,
                 "plain.sav: map 1: 0 tiles changed\nplain.sav: map 2: 1 tile changed\n",
                 "",
                 {{1, 3, 0x4E}}},
        EditCase{"HyphenForSpace",
                 {"edit", "plain.sav", "--add", "unit-present", "--on", "desert,Ocean"},
                 0,
                 "plain.sav: map 1: 1 tile changed\nplain.sav: map 2: 1 tile changed\n",
                 "",
                 {{0, 0, 0x81}, {1, 2, 0x83}}},
        EditCase{"SeveralMapOptions",
                 {"edit", "plain.sav", "--remove", "road", "--on", "road", "--map", "2", "--map", "1"},
                 0,
                 "plain.sav: map 1: 1 tile changed\nplain.sav: map 2: 1 tile changed\n",
                 "",
                 {{0, 2, 0x80}, {1, 1, 0x00}}},
        EditCase{"TheSameFileTwiceIsEditedTwiceInTurn",
                 {"edit", "plain.sav", "plain.sav", "--add", "railroad", "--on", "desert"},
                 0,
                 "plain.sav: map 1: 1 tile changed\nplain.sav: map 2: 0 tiles changed\n"
                 "plain.sav: map 1: 0 tiles changed\nplain.sav: map 2: 0 tiles changed\n",
                 "",
                 {{0, 0, 0xA0}}},
        EditCase{"NoSuchMap",
                 {"edit", "plain.sav", "--add", "road", "--on", "desert", "--map", "1,3"},
                 1,
                 "",
                 "tilewright-cli: plain.sav holds 2 maps; it has no map 3.\n",
                 {}},
        EditCase{"NoTransporterToAddOnAFileOfOneMap",
                 {"edit", "single.sav", "--add", "transporter", "--on", "desert"},
                 1,
                 "",
                 "tilewright-cli: single.sav holds 1 map; Transporter is offered only for files of more than one "
                 "map.\n",
                 {}},
        EditCase{"NoTransporterToFilterOnAFileOfOneMap",
                 {"edit", "single.sav", "plain.sav", "--add", "road", "--on", "transporter"},
                 1,
                 "plain.sav: map 1: 0 tiles changed\nplain.sav: map 2: 1 tile changed\n",
                 "tilewright-cli: single.sav holds 1 map; Transporter is offered only for files of more than one "
                 "map.\n",
                 {{1, 2, 0x92}}},
        EditCase{"RefusedFilesDoNotStopTheOthers",
                 {"edit", "gone.sav", "plain.sav", "notes.txt", "--remove", "pollution", "--on", "pollution"},
                 1,
                 "plain.sav: map 1: 3 tiles changed\nplain.sav: map 2: 1 tile changed\n",
                 "tilewright-cli: gone.sav was not found.\n"
                 "tilewright-cli: notes.txt is not a valid Civilization II savegame or scenario.\n",
                 {{0, 0, 0x00}, {0, 2, 0x10}, {0, 3, 0x00}, {1, 2, 0x02}}},
        EditCase{"UsageNoFile", {"edit", "--add", "road", "--on", "road"}, 2, "",
                 "tilewright-cli: no FILE given\n" + kTry, {}},
        EditCase{"UsageNeitherAddNorRemove", {"edit", "plain.sav", "--on", "road"}, 2, "",
                 "tilewright-cli: say what to do: '--add IMPROVEMENTS' or '--remove IMPROVEMENTS'\n" + kTry, {}},
        EditCase{"UsageAddAndRemove", {"edit", "plain.sav", "--add", "road", "--remove", "mining", "--on", "road"}, 2,
                 "", "tilewright-cli: '--add' and '--remove' cannot be given together\n" + kTry, {}},
        EditCase{"UsageNoKinds", {"edit", "plain.sav", "--add", "road"}, 2, "",
                 "tilewright-cli: say on which tiles: '--on KINDS'\n" + kTry, {}},
        EditCase{"UsageUnknownImprovement", {"edit", "plain.sav", "--add", "road,roads", "--on", "road"}, 2, "",
                 "tilewright-cli: unknown improvement 'roads'; the improvements are: Unit Present, City Present, "
                 "Irrigation, Mining, Road, Railroad, Fortress, Pollution, Farmland, Airbase, Transporter\n" + kTry,
                 {}},
        EditCase{"UsageTerrainIsNoImprovement", {"edit", "plain.sav", "--add", "desert", "--on", "road"}, 2, "",
                 "tilewright-cli: unknown improvement 'desert'; the improvements are: Unit Present, City Present, "
                 "Irrigation, Mining, Road, Railroad, Fortress, Pollution, Farmland, Airbase, Transporter\n" + kTry,
                 {}},
        EditCase{"UsageUnknownKind", {"edit", "plain.sav", "--add", "road", "--on", "gras"}, 2, "",
                 "tilewright-cli: unknown kind of tile 'gras'; the kinds are: Desert, Plains, Grassland, Forest, "
                 "Hills, Mountains, Tundra, Glacier, Swamp, Jungle, Ocean, Unit Present, City Present, Irrigation, "
                 "Mining, Road, Railroad, Fortress, Pollution, Farmland, Airbase, Transporter\n" + kTry,
                 {}},
        EditCase{"UsageEmptyName", {"edit", "plain.sav", "--add", "road,,mining", "--on", "road"}, 2, "",
                 "tilewright-cli: '--add' has an empty name in its list\n" + kTry, {}},
        EditCase{"UsageEmptyMapNumber", {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "1,"}, 2, "",
                 "tilewright-cli: '--map' has an empty number in its list\n" + kTry, {}},
        EditCase{"UsageEmptyFileName", {"edit", "plain.sav", "", "--add", "road", "--on", "road"}, 2, "",
                 "tilewright-cli: a FILE name is empty\n" + kTry, {}},
        EditCase{"UsageEmptyFileNameAfterDoubleHyphen", {"edit", "--add", "road", "--on", "road", "--", ""}, 2, "",
                 "tilewright-cli: a FILE name is empty\n" + kTry, {}},
        EditCase{"UsageInfoEmptyFileName", {"info", ""}, 2, "", "tilewright-cli: a FILE name is empty\n" + kTry, {}},
        EditCase{"UsageEchoedTextIsQuoted", {"edit", "plain.sav", "--add", "ro\x1b]0;x\aad", "--on", "road"}, 2, "",
                 "tilewright-cli: unknown improvement 'ro'$'\\033'']0;x'$'\\a''ad'; the improvements are: Unit "
                 "Present, City Present, Irrigation, Mining, Road, Railroad, Fortress, Pollution, Farmland, Airbase, "
                 "Transporter\n" + kTry,
                 {}},
        EditCase{"UsageEchoedOptionIsQuoted", {"edit", "plain.sav", "--add", "road", "--on", "road", "--fo\nrce"}, 2,
                 "", "tilewright-cli: unknown option '--fo'$'\\n''rce'\n" + kTry, {}},
        EditCase{"UsageEchoedMapIsQuoted", {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "1\x1b"}, 2,
                 "", "tilewright-cli: '--map' takes map numbers from 1, not '1'$'\\033'\n" + kTry, {}},
        EditCase{"UsageEmptyList", {"edit", "plain.sav", "--add", "road", "--on", " "}, 2, "",
                 "tilewright-cli: '--on' needs a value\n" + kTry, {}},
        EditCase{"UsageMapZero", {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "0"}, 2, "",
                 "tilewright-cli: '--map' takes map numbers from 1, not '0'\n" + kTry, {}},
        EditCase{"UsageMapNegative", {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "-1"}, 2, "",
                 "tilewright-cli: '--map' takes map numbers from 1, not '-1'\n" + kTry, {}},
        EditCase{"UsageMapNotANumber", {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "2nd"}, 2,
                 "", "tilewright-cli: '--map' takes map numbers from 1, not '2nd'\n" + kTry, {}},
        EditCase{"UsageMapTooLarge",
                 {"edit", "plain.sav", "--add", "road", "--on", "road", "--map", "99999999999"}, 2, "",
                 "tilewright-cli: '--map' takes map numbers from 1, not '99999999999'\n" + kTry, {}},
        EditCase{"UsageMissingValue", {"edit", "plain.sav", "--on", "road", "--add"}, 2, "",
                 "tilewright-cli: '--add' needs a value\n" + kTry, {}},
        EditCase{"UsageUnknownOption", {"edit", "plain.sav", "--add", "road", "--on", "road", "--force"}, 2, "",
                 "tilewright-cli: unknown option '--force'\n" + kTry, {}},
        EditCase{"UsageFlagWithValue", {"edit", "plain.sav", "--add", "road", "--on", "road", "--dry-run=no"}, 2,
                 "", "tilewright-cli: '--dry-run' takes no value\n" + kTry, {}},
        EditCase{"UsageInfoOption", {"edit", "plain.sav", "--add", "road", "--on", "road", "--json"}, 2, "",
                 "tilewright-cli: unknown option '--json'\n" + kTry, {}},
        EditCase{"UsageInfoWithoutFile", {"info", "--json"}, 2, "", "tilewright-cli: no FILE given\n" + kTry, {}},
        EditCase{"UsageInfoUnknownOption", {"info", "-v", "plain.sav"}, 2, "",
                 "tilewright-cli: unknown option '-v'\n" + kTry, {}},
        EditCase{"UsageNoCommand", {}, 2, "",
                 "tilewright-cli: no command given: 'info', 'edit' or 'picture'\n" + kTry, {}},
        EditCase{"UsageUnknownCommand", {"plain.sav", "--add", "road"}, 2, "",
                 "tilewright-cli: unknown command 'plain.sav': 'info', 'edit' or 'picture'\n" + kTry, {}}),
    ByName());

// For files of more than four maps, without --map only the first four are edited and the rest are
// reported in one line, worded for one map or a range. A --map past the fourth refuses the whole
// request with exit 1, so even map 4 is left unchanged.
TEST_F(EditCommandTest, MapsBeyondTheFourthAreLeftAsTheyAre) {
  struct Case {
    int Maps;
    std::vector<std::string> Options;
    int Code;
    std::string Out;
    std::string Err;
    int MapsChanged;
  };
  const Case cases[] = {
      {6, {}, 0,
       "big.scn: map 1: 2 tiles changed\nbig.scn: map 2: 2 tiles changed\nbig.scn: map 3: 2 tiles changed\n"
       "big.scn: map 4: 2 tiles changed\nbig.scn: maps 5 to 6: left as they are; Tilewright edits the first "
       "four maps only\n",
       "", 4},
      {5, {}, 0,
       "big.scn: map 1: 2 tiles changed\nbig.scn: map 2: 2 tiles changed\nbig.scn: map 3: 2 tiles changed\n"
       "big.scn: map 4: 2 tiles changed\nbig.scn: map 5: left as it is; Tilewright edits the first four maps "
       "only\n",
       "", 4},
      {6, {"--map", "1"}, 0, "big.scn: map 1: 2 tiles changed\n", "", 1},
      {6, {"--map", "4,5"}, 1, "",
       "tilewright-cli: big.scn holds 6 maps; Tilewright edits the first four only, so map 5 cannot be edited.\n",
       0},
  };
  for (const Case& c : cases) {
    // Each map holds two Desert tiles: the second has 0x30 in its terrain byte, whose low bits
    // still say Desert, and Unit Present (0x01). Adding Fortress (0x40) therefore gives 0x40 and
    // 0x41.
    const std::vector<std::vector<TileBytes>> maps(static_cast<std::size_t>(c.Maps), {{0x00, 0x00}, {0x30, 0x01}});
    const BuiltSave built = SaveWithTiles({.Version = 50, .Count = 1}, maps);
    const auto path = Put("big.scn", built.Bytes);
    std::vector<std::string> arguments = {"edit", "big.scn", "--add", "fortress", "--on", "desert"};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());

    const CliResult result = RunHere(arguments);
    EXPECT_EQ(result.Code, c.Code) << c.Out;
    EXPECT_EQ(result.Out, c.Out);
    EXPECT_EQ(result.Err, c.Err);
    std::vector<Change> changes;
    // The first MapsChanged maps, counted from 0, each get both bytes changed; every map after
    // them must stay as built.
    for (int map = 0; map < c.MapsChanged; ++map) changes.insert(changes.end(), {{map, 0, 0x40}, {map, 1, 0x41}});
    EXPECT_EQ(ReadBytes(path), Changed(built, changes)) << c.Out;
  }
}

// After --, an argument starting with a hyphen is taken as a file name. Mining (0x08) goes on the
// Plains tile of each map: 0x00 becomes 0x08 on map 1, and Road 0x10 becomes 0x18 on map 2.
TEST_F(EditCommandTest, ADoubleHyphenEndsTheOptions) {
  const BuiltSave built = TwoMapSave();
  const auto path = Put("-odd.sav", built.Bytes);
  const CliResult result = RunHere({"edit", "--add", "mining", "--on", "plains", "--", "-odd.sav"});
  EXPECT_EQ(result.Code, 0) << result.Err;
  EXPECT_EQ(result.Out, "-odd.sav: map 1: 1 tile changed\n-odd.sav: map 2: 1 tile changed\n");
  EXPECT_EQ(ReadBytes(path), Changed(built, {{0, 1, 0x08}, {1, 1, 0x18}}));
}

// Opens files on disk; the second time a file is asked for its length (the check just before
// the write-back), another program has just saved it.
class SavedMeanwhileOpener final : public FileOpener {
 public:
  // Holds the bytes that are written over the file when its length is asked for the second time.
  explicit SavedMeanwhileOpener(Bytes newer) : newer_(std::move(newer)) {}
  // Opens the real file through the disk opener and wraps it when that succeeds; a failed open is
  // returned as it came.
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    OpenResult opened = DiskFileOpener()->Open(path, access);
    if (opened.Succeeded()) opened.Value() = std::make_unique<File>(std::move(opened.Value()), path, newer_);
    return opened;
  }

 private:
  class File final : public ByteFile {
   public:
    File(std::unique_ptr<ByteFile> real, std::filesystem::path path, Bytes newer)
        : real_(std::move(real)), path_(std::move(path)), newer_(std::move(newer)) {}
    // Counts the calls; on the second call the file on disk is overwritten first, so the length
    // reported comes from the real file after that write.
    FileLength Length() override {
      if (++asked_ == 2) WriteBytes(path_, newer_);
      return real_->Length();
    }
    // Reading, writing, flushing and the name check all go straight to the real file.
    IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override { return real_->ReadAt(offset, into); }
    IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override {
      return real_->WriteAt(offset, from);
    }
    IoStatus Flush() override { return real_->Flush(); }
    NameCheck CheckStillNamed() override { return real_->CheckStillNamed(); }

   private:
    std::unique_ptr<ByteFile> real_;
    std::filesystem::path path_;
    Bytes newer_;
    int asked_ = 0;
  };
  Bytes newer_;
};

// Exit 3 for a failed write-back ranks above exit 1 for a refused file, whichever comes first in
// the list, and every file is still handled and reported.
TEST_F(EditCommandTest, AFailedWriteBackIsToldAndTheOthersAreStillHandled) {
  const BuiltSave built = TwoMapSave();
  const auto path = Put("plain.sav", built.Bytes);
  Put("notes.txt", {'n', 'o'});
  const std::vector<std::string> request = {"--remove", "pollution", "--on", "pollution"};
  const auto edit = [&](std::vector<std::string> files) {
    files.insert(files.begin(), "edit");
    files.insert(files.end(), request.begin(), request.end());
    return files;
  };

  auto plan = std::make_shared<FaultPlan>();
  // With no byte allowed to be written, the write-back fails with the disk-full message and the
  // file keeps its bytes as built.
  plan->WritableBytes = 0;
  CliResult result = RunHere(edit({"plain.sav", "notes.txt"}), std::make_shared<FaultyOpener>(plan));
  EXPECT_EQ(result.Code, 3) << "a failed write outranks a refused file";
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: An unexpected error (#61) occurred while saving plain.sav. The file could not be "
            "written; it may now be only partly saved: the disk is full.\n"
            "tilewright-cli: notes.txt is not a valid Civilization II savegame or scenario.\n");
  // No byte reached the disk, so the file is exactly as built despite the message that it may be
  // partly saved.
  EXPECT_EQ(ReadBytes(path), built.Bytes);

  // The same in the other order: the failed write still outranks the refusal before it.
  plan = std::make_shared<FaultPlan>();
  plan->WritableBytes = 0;
  result = RunHere(edit({"notes.txt", "plain.sav"}), std::make_shared<FaultyOpener>(plan));
  EXPECT_EQ(result.Code, 3) << "a failed write outranks a refused file before it";
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: notes.txt is not a valid Civilization II savegame or scenario.\n"
            "tilewright-cli: An unexpected error (#61) occurred while saving plain.sav. The file could not be "
            "written; it may now be only partly saved: the disk is full.\n");
  EXPECT_EQ(ReadBytes(path), built.Bytes);

  // Another program saves the file between the load and the write-back: nothing is written.
  Bytes newer = built.Bytes;
  // The newer copy differs from the built one in a single byte, so the check before writing sees a
  // change, and the file ends up holding the other program's bytes rather than the edit.
  newer[built.ImprovementsOffset(1, 0)] = 0x7F;
  result = RunHere(edit({"plain.sav"}), std::make_shared<SavedMeanwhileOpener>(newer));
  EXPECT_EQ(result.Code, 3);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err,
            "tilewright-cli: plain.sav was changed by another program since it was loaded; nothing was written. Load "
            "it again.\n");
  EXPECT_EQ(ReadBytes(path), newer);

  // A dry run writes nothing, so nothing can fail.
  result = RunHere(edit({"plain.sav", "--dry-run"}), std::make_shared<FaultyOpener>(plan));
  EXPECT_EQ(result.Code, 0);
  EXPECT_EQ(result.Out, "plain.sav: map 1: 3 tiles would change\nplain.sav: map 2: 1 tile would change\n");
  EXPECT_EQ(plan->BytesWritten, 0);
}

// An output stream without a buffer fails on every write, which gives exit 4; this ranks above the
// exit 1 that the missing gone.sav would give, and the error stream still gets both messages.
TEST_F(EditCommandTest, OutputThatCannotBeWrittenIsNoSuccess) {
  const BuiltSave built = TwoMapSave();
  const auto path = Put("plain.sav", built.Bytes);
  // A std::ostream built with a null buffer has badbit set from the start, so everything written
  // to it is lost.
  std::ostream broken(nullptr);
  std::ostringstream err;
  int code = 0;
  {
    // The working folder is restored when this block ends, before the file is read back.
    const WorkingFolder here(dir_.Path());
    code = cli::RunCli({"edit", "plain.sav", "gone.sav", "--add", "road", "--on", "desert"}, broken, err);
  }
  EXPECT_EQ(code, 4);
  EXPECT_EQ(err.str(), "tilewright-cli: gone.sav was not found.\ntilewright-cli: the output could not be written\n");
  // Road (0x10) goes on the only Desert tile, map 1's 0x80, giving 0x90; map 2 has no Desert tile.
  EXPECT_EQ(ReadBytes(path), Changed(built, {{0, 0, 0x90}})) << "the edit itself was carried out";
}

// Help is answered wherever it is asked: as a word of its own, after a command or a file, or after
// an unknown option. Each time the exit code is 0, the full text goes to the output stream and
// nothing goes to the error stream.
TEST(HelpTest, HelpAndVersionGoToTheOutput) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"help"}, {"edit", "--help"}, {"info", "x.sav", "-h"}, {"edit", "--bogus", "--help"}}) {
    const CliResult result = RunInProcess(arguments);
    EXPECT_EQ(result.Code, 0) << arguments.front();
    EXPECT_TRUE(result.Out.starts_with("Usage: tilewright-cli info [--json] FILE...\n")) << result.Out;
    // These samples include the text's line breaks, so a change in how it is wrapped fails the
    // test.
    for (const char* words : {"--dry-run", "Exit status:", "  3  writing a FILE back failed", "unit-present",
                              "Jungle, Ocean, Unit Present", "a name that is\nnot UTF-8 is an array of its bytes",
                              "On Windows, * and ?", "[LIMITS] [--map N]... [--dry-run]",
                              "[(--add|--remove) IMPROVEMENTS --on KINDS [LIMITS]]",
                              "LIMITS narrow a request to where it should land. Every limit given must hold,\n",
                              "  --area X0,Y0,X1,Y1  Only tiles from X0 to X1 and from Y0 to Y1, both corners\n",
                              "X0 greater than X1 crosses\n               the map's left and right edge",
                              "  --owner N    Only tiles owned by civilization N, 0 to 7, or by no one: 'none'.\n",
                              "  --landmass N Only tiles of landmass N, 0 to 255.\n",
                              "  --river      Only tiles with a river;\n  --no-river   only tiles without one.\n",
                              "the\n         tiles each civilization owns, and each landmass"}) {
      EXPECT_NE(result.Out.find(words), std::string::npos) << words;
    }
    EXPECT_EQ(result.Err, "");
  }
  const CliResult version = RunInProcess({"--version"});
  EXPECT_EQ(version.Code, 0);
  // The version must be three numbers joined by dots on a single line, whatever the numbers are.
  EXPECT_TRUE(std::regex_match(version.Out, std::regex("tilewright-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.Out;
}

}  // namespace
}  // namespace tilewright::testing
