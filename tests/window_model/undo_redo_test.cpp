// Undo and Redo of Apply: each Apply that wrote something is a step of the loaded file's
// history, and taking it back or doing it again writes the file as Apply does, through the same
// checks. The bytes on disk are worked out here, tile by tile.
#include "support/another_program.h"
#include "support/case_name.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values of the terrain byte the tiles are built with.
constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kOcean = 10;
// Bits of a tile's improvements byte. Road and Pollution can be set together, as kPollution |
// kRoad.
constexpr std::uint8_t kRoad = 0x10, kPollution = 0x80;

class UndoRedoTest : public ModelTest {
 protected:
  // Every test starts with the saved file loaded and an empty Undo history.
  UndoRedoTest() {
    std::filesystem::create_directory(dir_ / "saves");
    WriteBytes(Path(), built_.Bytes);
    Browse(Path());
  }
  std::filesystem::path Path() const { return dir_ / "saves" / "game.sav"; }

  // Improvements of the tiles of map 1, then map 2, as they are on disk.
  std::vector<std::uint8_t> OnDisk() const {
    const Bytes bytes = ReadBytes(Path());
    std::vector<std::uint8_t> improvements;
    for (int map = 0; map < 2; ++map) {
      for (int g = 0; g < 3; ++g) improvements.push_back(bytes[static_cast<std::size_t>(built_.ImprovementsOffset(map, g))]);
    }
    return improvements;
  }
  // Everything but the Improvements is the file as built.
  void ExpectTheRestUntouched() const {
    // The Improvements bytes are copied back from the built file, so any difference left lies
    // elsewhere.
    Bytes bytes = ReadBytes(Path());
    for (int map = 0; map < 2; ++map) {
      for (int g = 0; g < 3; ++g) {
        const auto at = static_cast<std::size_t>(built_.ImprovementsOffset(map, g));
        bytes[at] = built_.Bytes[at];
      }
    }
    EXPECT_EQ(bytes, built_.Bytes);
  }
  void Undo() { model_->OnMenuChosen(MenuCommand::Undo); }
  void Redo() { model_->OnMenuChosen(MenuCommand::Redo); }
  using ModelTest::Shown;
  RecordingView::MenuCommandShown Shown(MenuCommand command) const { return view_.MenuCommands.at(command); }

  // Map 1 holds Desert, polluted Grassland and Plains. Map 2 holds Grassland, Ocean with a road
  // and Grassland with a road. OnDisk reads them in that order.
  const BuiltSave built_ = SaveWithTiles({.Version = 49}, {{{kDesert, 0}, {kGrassland, kPollution}, {kPlains, 0}},
                                                           {{kGrassland, 0}, {kOcean, kRoad}, {kGrassland, kRoad}}});
};

TEST_F(UndoRedoTest, ApplyUndoRedoAndUndoAgainWriteTheFileEachTime) {
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply", false}));
  EXPECT_EQ(Shown(MenuCommand::Redo), (RecordingView::MenuCommandShown{"&Redo Apply", false}));

  // Road on the Grassland of both maps: 1 tile of map 1, 1 of map 2 (the other has a road).
  for (const int map : {1, 2}) {
    SelectTab(map);
    Select(ListControl::lstApply, {4});
    Select(ListControl::lstImprove, {kGrassland});
  }
  Click(Control::cmdApply);
  // Only map 1's polluted Grassland (kPollution becomes kPollution | kRoad) and map 2's first
  // Grassland gain a road. That gives the "2 tiles on 2 maps" below.
  const std::vector<std::uint8_t> applied = {0, kPollution | kRoad, 0, kRoad, kRoad, kRoad};
  EXPECT_EQ(OnDisk(), applied);
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply: 2 tiles on 2 maps", true}));
  EXPECT_FALSE(Shown(MenuCommand::Redo).Enabled);

  // Then Pollution off map 1's Grassland: one tile, on one map.
  SelectTab(1);
  // Switches the add/remove choice away from adding, so this Apply takes Pollution away.
  Choose(1);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {kGrassland});
  Click(Control::cmdApply);
  const std::vector<std::uint8_t> cleaned = {0, kRoad, 0, kRoad, kRoad, kRoad};
  EXPECT_EQ(OnDisk(), cleaned);
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply: 1 tile on map 1", true}));

  // Undo goes back one step, writes the file as that step left it, and moves the step onto Redo.
  Undo();
  EXPECT_EQ(OnDisk(), applied);
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply: 2 tiles on 2 maps", true}));
  EXPECT_EQ(Shown(MenuCommand::Redo), (RecordingView::MenuCommandShown{"&Redo Apply: 1 tile on map 1", true}));
  Undo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, 0, 0, kRoad, kRoad}));
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply", false}));
  Undo();  // nothing more to undo: nothing is written
  // Four writes of equal size: two Applies and two Undos. The third Undo adds nothing.
  EXPECT_EQ(faults_->BytesWritten, 4 * static_cast<std::int64_t>(2 * 13 * 3));

  Redo();
  EXPECT_EQ(OnDisk(), applied);
  Redo();
  EXPECT_EQ(OnDisk(), cleaned);
  EXPECT_FALSE(Shown(MenuCommand::Redo).Enabled);
  // With the Redo list empty, Undo still takes back the last step.
  Undo();
  EXPECT_EQ(OnDisk(), applied);
  ExpectTheRestUntouched();
  EXPECT_TRUE(view_.Messages.empty());
  EXPECT_EQ(view_.Preview, "Apply changes no tile") << "the requests were emptied by Apply";
}

TEST_F(UndoRedoTest, ANewApplyAfterUndoDropsWhatCouldBeRedone) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  Undo();
  ASSERT_TRUE(Shown(MenuCommand::Redo).Enabled);
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {kPlains});
  // Pollution goes on map 1's Plains, tile 3. Map 2 has no Plains.
  Click(Control::cmdApply);
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, kPollution, 0, kRoad, kRoad}));
  EXPECT_EQ(Shown(MenuCommand::Redo), (RecordingView::MenuCommandShown{"&Redo Apply", false}));
  // The Road step undone before this Apply cannot be redone, so Redo writes nothing.
  Redo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, kPollution, 0, kRoad, kRoad}));
  Undo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, 0, 0, kRoad, kRoad}));
  EXPECT_FALSE(Shown(MenuCommand::Undo).Enabled) << "the step undone before is gone, not back in line";
}

// The preview counts the tiles as Undo and Redo leave them.
TEST_F(UndoRedoTest, ThePreviewFollowsTheTilesUndoAndRedoWrite) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  // The preview is worked out against the maps as Apply left them. The Desert already has its
  // road.
  EXPECT_EQ(view_.Preview, "Apply changes no tile") << "the desert has its road";
  Undo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, 0, 0, kRoad, kRoad}));
  // After Undo the Desert has no road again, so the same request would change one tile.
  EXPECT_EQ(view_.Preview, "Apply changes 1 tile\nMap 1: 1 tile\nMap 2: no tile");
  Redo();
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
}

TEST_F(UndoRedoTest, AnApplyThatChangesNoTileIsNoStepAndALoadStartsAnEmptyHistory) {
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {11 + 7});  // Pollution where there is Pollution
  Click(Control::cmdApply);
  EXPECT_FALSE(Shown(MenuCommand::Undo).Enabled);

  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  ASSERT_TRUE(Shown(MenuCommand::Undo).Enabled);
  // Loading again, even the same file, empties the history. The following Undo therefore leaves
  // the Desert road on disk.
  Browse(Path());  // the same file again
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply", false}));
  Undo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{kRoad, kPollution, 0, 0, kRoad, kRoad})) << "nothing was undone";

  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kPlains});
  Click(Control::cmdApply);
  ASSERT_TRUE(Shown(MenuCommand::Undo).Enabled);
  // A load that fails leaves no file loaded, and Undo stays disabled.
  Browse(dir_ / "missing.sav");
  EXPECT_FALSE(Shown(MenuCommand::Undo).Enabled) << "no file, no history";
}

TEST_F(UndoRedoTest, AFailedUndoIsReportedAndLeavesTheHistoryAsItWas) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  // The next write fails once 10 more bytes have been written.
  faults_->WritableBytes = faults_->BytesWritten + 10;
  Undo();
  ASSERT_EQ(view_.Messages.size(), 1u);
  const std::string start = "An unexpected error (#61) occurred while saving " + NameInMessages(Path()) +
                            ".\n\nThe file could not be written";
  EXPECT_EQ(view_.Messages[0].Text.substr(0, start.size()), start);
  EXPECT_EQ(Shown(MenuCommand::Undo), (RecordingView::MenuCommandShown{"&Undo Apply: 1 tile on map 1", true}));
  EXPECT_FALSE(Shown(MenuCommand::Redo).Enabled);

  // The maps in memory are as before the Undo: the next Apply writes them with its own change.
  faults_->WritableBytes = std::numeric_limits<std::int64_t>::max();
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {kPlains});
  // One tile to change on the Plains shows that the maps in memory still hold the Desert road the
  // failed Undo did not take away.
  EXPECT_EQ(view_.Preview, "Apply changes 1 tile\nMap 1: 1 tile\nMap 2: no tile");
  Click(Control::cmdApply);
  // The Apply writes the whole map state, Desert road included, on top of whatever the failed
  // write left.
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{kRoad, kPollution, kPollution, 0, kRoad, kRoad}));
  Undo();
  // Two Undos take back the Pollution step, then the Road step. No new message appears.
  Undo();
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, 0, 0, kRoad, kRoad}));
  EXPECT_EQ(view_.Messages.size(), 1u);
}

TEST_F(UndoRedoTest, AnUndoOfAFileAnotherProgramChangedIsRefusedAndItsBytesSurvive) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  Bytes newer = ReadBytes(Path());
  // One byte flipped outside the Improvements stands for another program's change.
  newer[100] ^= 0xFF;
  WriteBytes(Path(), newer);
  Undo();
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_EQ(view_.Messages[0].Text, NameInMessages(Path()) +
                                        " was changed by another program since it was loaded; nothing was written. "
                                        "Load it again.");
  // The other program's bytes are left as they were, and the step stays in the history.
  EXPECT_EQ(ReadBytes(Path()), newer);
  EXPECT_TRUE(Shown(MenuCommand::Undo).Enabled) << "the step is still there to undo";
}

class UndoOfAReplacedFileTest : public UndoRedoTest, public ::testing::WithParamInterface<TakeName> {};

TEST_P(UndoOfAReplacedFileTest, IsRefusedAndNothingIsWrittenAnywhere) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  const Bytes applied = ReadBytes(Path());
  Bytes newer = applied;
  newer[100] ^= 0xFF;
  const std::int64_t written = faults_->BytesWritten;
  // Each parameter is one way of taking the file's name, run against the file as the Apply left
  // it.
  const NameTaken taken = GetParam().Act(Path(), newer);
  if (kWindows && GetParam().WindowsRefuses) {
    ASSERT_FALSE(taken.Done);  // Windows does not let another program take the name of a held file
    return;
  }
  ASSERT_TRUE(taken.Done);
  Undo();
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_NE(view_.Messages[0].Text.find("replaced or removed by another program"), std::string::npos)
      << view_.Messages[0].Text;
  // BytesWritten is unchanged from before the other program acted: the refused Undo wrote nothing.
  EXPECT_EQ(faults_->BytesWritten, written);
  if (taken.HeldFileNowAt) {
    EXPECT_EQ(ReadBytes(*taken.HeldFileNowAt), applied);
  }
  if (std::filesystem::exists(Path())) {
    EXPECT_EQ(ReadBytes(Path()), newer);
  }
  EXPECT_TRUE(Shown(MenuCommand::Undo).Enabled);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, UndoOfAReplacedFileTest, ::testing::ValuesIn(WaysToTakeAName()), ByName());

// After a write that failed, the maps in memory hold changes no write has reached; Undo writes the
// file as it was before the last Apply that was written, and only that.
TEST_F(UndoRedoTest, UndoAfterAFailedApplyWritesTheFileAsItWasBeforeTheLastWrittenApply) {
  Select(ListControl::lstApply, {4});
  Select(ListControl::lstImprove, {kDesert});
  Click(Control::cmdApply);
  // No byte can be written any more, so the next Apply fails and shows one message.
  faults_->WritableBytes = faults_->BytesWritten;
  Select(ListControl::lstApply, {7});
  Select(ListControl::lstImprove, {kPlains});
  Click(Control::cmdApply);
  ASSERT_EQ(view_.Messages.size(), 1u);
  faults_->WritableBytes = std::numeric_limits<std::int64_t>::max();
  Undo();
  // The count stays at 1: this Undo succeeds.
  EXPECT_EQ(view_.Messages.size(), 1u);
  // The Pollution that never reached the disk is gone too. The file is as it was before the Road
  // step.
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{0, kPollution, 0, 0, kRoad, kRoad}));
  Redo();
  // Redo writes back only the Road step. The failed Pollution change is not part of the history.
  EXPECT_EQ(OnDisk(), (std::vector<std::uint8_t>{kRoad, kPollution, 0, 0, kRoad, kRoad}));
}

}  // namespace
}  // namespace tilewright::testing
