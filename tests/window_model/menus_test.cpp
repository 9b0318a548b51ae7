// The menu bar's commands: their captions and states, the files loaded last, and the commands
// the buttons have too.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

class MenusTest : public ModelTest {
 protected:
  using ModelTest::Shown;
  // Hides the inherited path overload of Shown unless the using line above brings it back, so both
  // the path text and a menu command's caption and state can be asked for by the same name.
  RecordingView::MenuCommandShown Shown(MenuCommand command) const { return view_.MenuCommands.at(command); }
  // A fresh window over the same store, as the program started again.
  void Restart() {
    mapView_ = RecordingMapView();
    view_ = RecordingView();
    ModelServices services;
    services.Files = std::make_shared<FaultyOpener>(faults_);
    services.RecentFiles = recentStore_;
    model_ = std::make_unique<WindowModel>(view_, mapView_, std::move(services));
    model_->Start();
  }
};

// A caption's & marks the letter that follows as the command's access key.
TEST_F(MenusTest, StartWithEveryCommandButUndoRedoAndOpenRecentEnabled) {
  using Shown = RecordingView::MenuCommandShown;
  const std::pair<MenuCommand, Shown> expected[] = {
      {MenuCommand::Open, {"&Open...", true}},   {MenuCommand::OpenRecent, {"Open &Recent", false}},
      {MenuCommand::Exit, {"E&xit", true}},      {MenuCommand::Undo, {"&Undo Apply", false}},
      {MenuCommand::Redo, {"&Redo Apply", false}}, {MenuCommand::Map, {"&Map", true}},
      {MenuCommand::Help, {"&Help", true}},      {MenuCommand::About, {"&About Tilewright", true}},
  };
  for (const auto& [command, shown] : expected) EXPECT_EQ(view_.MenuCommands.at(command), shown);
  EXPECT_FALSE(view_.MenuChecked.at(MenuCommand::Map));
  EXPECT_TRUE(view_.RecentFiles.empty());
}

// The answer is this file, filter index 1 and its folder, so Open loads it just as Browse...
// would.
TEST_F(MenusTest, OpenExitHelpAndAboutDoWhatTheirButtonsOrTheirNamesSay) {
  const auto path = Write("world.sav", BuildSave({.Version = 39}).Bytes);
  view_.DialogAnswers.push_back({path, 1, dir_.Path()});
  model_->OnMenuChosen(MenuCommand::Open);
  EXPECT_EQ(view_.DialogRequests.size(), 1u) << "Open... shows the dialog Browse... shows";
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));

  model_->OnMenuChosen(MenuCommand::Help);
  model_->OnMenuChosen(MenuCommand::About);
  ASSERT_EQ(view_.Messages.size(), 2u);
  EXPECT_FALSE(view_.Messages[0].Warning);
  // rfind from position 0 returning 0 checks only that the help text starts with this sentence.
  EXPECT_EQ(view_.Messages[0].Text.rfind("Tilewright adds improvements to, or removes them from, every tile", 0), 0u);
  EXPECT_FALSE(view_.Messages[1].Warning);
  // The version in the About text is the "1.2.3" the fixture hands the model.
  EXPECT_EQ(view_.Messages[1].Text,
            "Tilewright 1.2.3\n\nAdds tile improvements to, or removes them from, every tile of chosen kinds in "
            "Civilization II savegames and scenarios: format versions 39, 40, 44, 49 and 50 (*.sav, *.hot, *.net, "
            "*.scn, *.alt).\n\nFree software under the MIT License.");

  model_->OnMenuChosen(MenuCommand::Exit);
  EXPECT_TRUE(view_.Closed);
}

// Nine files are loaded, so the first falls off. Loading 1 to 9 leaves 9,8,...,2 on the list.
// Reloading file 5 moves it to the top: 5,9,8,7,6,4,3,2.
TEST_F(MenusTest, OpenRecentHoldsTheLastEightFilesLoadedLatestFirstBetweenRuns) {
  std::vector<std::filesystem::path> paths;
  for (int i = 1; i <= 9; ++i) paths.push_back(Write("game" + std::to_string(i) + ".sav", BuildSave({.Version = 39}).Bytes));
  for (const auto& path : paths) Browse(path);
  Browse(paths[4]);  // loaded again: it moves to the top
  Write("notes.txt", {'h', 'i'});
  // A file that fails to load leaves the list as it was.
  Browse(dir_ / "notes.txt");  // not loaded: not added
  const std::vector<std::string> expected = {
      "&1 " + Shown(paths[4]), "&2 " + Shown(paths[8]), "&3 " + Shown(paths[7]), "&4 " + Shown(paths[6]),
      "&5 " + Shown(paths[5]), "&6 " + Shown(paths[3]), "&7 " + Shown(paths[2]), "&8 " + Shown(paths[1])};
  EXPECT_EQ(view_.RecentFiles, expected);
  EXPECT_TRUE(Shown(MenuCommand::OpenRecent).Enabled);

  Restart();
  EXPECT_EQ(view_.RecentFiles, expected) << "kept between runs";
  // The index counts from 0: 2 picks the third entry, paths[7], which then moves to the top.
  model_->OnRecentFileChosen(2);
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(paths[7]));
  EXPECT_EQ(view_.RecentFiles.front(), "&1 " + Shown(paths[7]));
}

TEST_F(MenusTest, AFileOfOpenRecentThatIsGoneGivesTheLoadsMessageAndLeavesTheList) {
  const auto kept = Write("kept.sav", BuildSave({.Version = 39}).Bytes);
  const auto gone = Write("gone.sav", BuildSave({.Version = 39}).Bytes);
  Browse(gone);
  // Once kept.sav is loaded, the model holds gone.sav no longer, so it can be removed.
  Browse(kept);  // lets go of the other, which Windows would not let anyone delete
  std::filesystem::remove(gone);
  // Index 1 is the second entry, gone.sav, loaded before kept.sav.
  model_->OnRecentFileChosen(1);
  ASSERT_EQ(view_.Messages.size(), 1u);
  EXPECT_EQ(view_.Messages[0].Text, NameInMessages(gone) + " was not found.");
  EXPECT_EQ(view_.RecentFiles, std::vector<std::string>{"&1 " + Shown(kept)});
  // The missing file is dropped from the stored list as well as from the menu.
  EXPECT_EQ(recentStore_->Files, std::vector<std::filesystem::path>{kept});
}

TEST_F(MenusTest, AnAmpersandInAPathIsShownAsItselfInOpenRecent) {
  const auto path = Write("rock & roll.sav", BuildSave({.Version = 39}).Bytes);
  Browse(path);
  const std::string shown = Shown(path);
  std::string doubled;
  // Each & of the path is doubled, so the menu shows it as a character and not as an access-key
  // mark. The "&1 " prefix keeps its single &.
  for (const char c : shown) doubled += c == '&' ? std::string("&&") : std::string(1, c);
  EXPECT_EQ(view_.RecentFiles, std::vector<std::string>{"&1 " + doubled});
}

// Each Map command flips the map window. Closing that window from itself unchecks the command,
// just as the menu does.
TEST_F(MenusTest, MapShowsAndHidesTheMapWindowAndItsCheckFollows) {
  model_->OnMenuChosen(MenuCommand::Map);
  EXPECT_TRUE(mapView_.Shown);
  EXPECT_TRUE(view_.MenuChecked.at(MenuCommand::Map));
  model_->OnMenuChosen(MenuCommand::Map);
  EXPECT_FALSE(mapView_.Shown);
  EXPECT_FALSE(view_.MenuChecked.at(MenuCommand::Map));
  model_->OnMenuChosen(MenuCommand::Map);
  model_->OnMapWindowClosed();  // its close box, or Esc in it
  EXPECT_FALSE(mapView_.Shown);
  EXPECT_FALSE(view_.MenuChecked.at(MenuCommand::Map));
  EXPECT_FALSE(view_.Closed) << "the program goes on";
}

}  // namespace
}  // namespace tilewright::testing
