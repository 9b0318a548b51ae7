// The menu bar and the map window of a face, checked once for every face: the keys and the menus
// reach the model's commands, and the map window shows the picture, the status line and the
// notices the model gives it, read back from the screen.
#include <gtest/gtest.h>

#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_model/face_checks/face_driver.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Terrain codes select rows of the Improve list by their value (row 0 Desert, row 2 Grassland);
// kRoad is a bit of a tile's improvements byte.
constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10;

// Colours as read back from the face's screen pixels; a pixel equal to kMarked is a tile the
// current request would change.
const picture::Rgb kDesertColour{227, 207, 141};
const picture::Rgb kGrasslandColour{104, 171, 61};
const picture::Rgb kOceanColour{33, 72, 158};
const picture::Rgb kMarked{255, 0, 255};

// Each test starts a face with no file loaded and the save already on disk; a test loads it
// itself, through Browse or the keys.
class MenuAndMapChecks : public ::testing::Test {
 protected:
  // Members are built in declaration order, so faults_ exists before StartFace gets it, and path_
  // and built_ are ready before this body writes the file.
  MenuAndMapChecks() : face_(StartFace(faults_)) {
    // Two maps of 3 x 2 tiles; the picture at scale 10 is 70 x 20 pixels.
    WriteBytes(path_, built_.Bytes);
  }
  // The dialog's answer must be queued before the click, because the Browse button opens the
  // dialog at once.
  void Browse(const std::filesystem::path& file) {
    face_->AnswerDialogWith(file);
    face_->Click(Control::cmdBrowse);
  }
  // Improvements of map 1's tiles on disk.
  Bytes OnDisk() const {
    // Read anew on each call, so the bytes show what the last Apply, Undo or Redo wrote; g runs
    // over map 1's 3 x 2 = 6 tiles, and map index 0 is map 1.
    const Bytes bytes = ReadBytes(path_);
    Bytes improvements;
    for (int g = 0; g < 6; ++g) improvements.push_back(bytes[static_cast<std::size_t>(built_.ImprovementsOffset(0, g))]);
    return improvements;
  }
  // Copies the path's UTF-8 bytes into a std::string, to compare with the UTF-8 text the face
  // shows.
  static std::string Shown(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }

  TempDir dir_;
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::unique_ptr<FaceDriver> face_;
  const std::filesystem::path path_ = dir_ / "small.sav";
  // Map 1 is, in tile order, Desert, Grassland, Plains with a road, Grassland with a road
  // (landmass 1, owner 2), Ocean, Desert; map 2 is all Ocean.
  const BuiltSave built_ = SaveWithTiles(
      {.Version = 49, .MapWidth = 3},
      {{{kDesert, 0}, {kGrassland, 0}, {kPlains, kRoad}, {kGrassland, kRoad, 1, 2}, {kOcean, 0}, {kDesert, 0}},
       {{kOcean, 0}, {kOcean, 0}, {kOcean, 0}, {kOcean, 0}, {kOcean, 0}, {kOcean, 0}}});
};

TEST_F(MenuAndMapChecks, TheMenuBarLeavesTheDesignAsItIs) {
  EXPECT_TRUE(face_->DesignAreaKeepsItsSize());
  const std::pair<MenuCommand, const char*> captions[] = {
      {MenuCommand::Open, "&Open..."}, {MenuCommand::OpenRecent, "Open &Recent"}, {MenuCommand::Exit, "E&xit"},
      {MenuCommand::Undo, "&Undo Apply"}, {MenuCommand::Redo, "&Redo Apply"}, {MenuCommand::Map, "&Map"},
      {MenuCommand::Help, "&Help"}, {MenuCommand::About, "&About Tilewright"},
  };
  for (const auto& [command, caption] : captions) EXPECT_EQ(face_->MenuCaption(command), caption);
  // With no file and no Apply yet, there is nothing to undo or redo and no recent file.
  EXPECT_FALSE(face_->MenuEnabled(MenuCommand::Undo));
  EXPECT_FALSE(face_->MenuEnabled(MenuCommand::Redo));
  EXPECT_FALSE(face_->MenuEnabled(MenuCommand::OpenRecent));
  EXPECT_TRUE(face_->MenuEnabled(MenuCommand::Open));
}

// Road on Desert: only tiles 0 and 5 are Desert without a road, so Apply changes 2 tiles and sets
// kRoad in their bytes.
TEST_F(MenuAndMapChecks, UndoAndRedoByTheirKeysAndThroughTheEditMenu) {
  Browse(path_);
  face_->ClickRow(ListControl::lstApply, 4);    // Road
  face_->ClickRow(ListControl::lstImprove, 0);  // on Desert
  face_->Click(Control::cmdApply);
  const Bytes applied = {kRoad, 0, kRoad, kRoad, 0, kRoad};
  ASSERT_EQ(OnDisk(), applied);
  EXPECT_EQ(face_->MenuCaption(MenuCommand::Undo), "&Undo Apply: 2 tiles on map 1");
  EXPECT_TRUE(face_->MenuEnabled(MenuCommand::Undo));

  face_->PressKeys("Ctrl+Z");
  const Bytes original = {0, 0, kRoad, kRoad, 0, 0};
  EXPECT_EQ(OnDisk(), original);
  EXPECT_EQ(face_->MenuCaption(MenuCommand::Redo), "&Redo Apply: 2 tiles on map 1");
  // Only one Apply was made, so once it is undone, Undo has nothing left.
  EXPECT_FALSE(face_->MenuEnabled(MenuCommand::Undo));
  face_->PressKeys("Ctrl+Y");
  EXPECT_EQ(OnDisk(), applied);
  // The Edit menu opened by its access key, and Undo chosen by its own.
  face_->PressKeys("Alt+E");
  // With the Edit menu open, the key goes to the menu and picks the item whose access key is U.
  face_->PressKeys("U");
  EXPECT_EQ(OnDisk(), original);
  face_->PressKeys("Alt+E");
  face_->PressKeys("R");
  EXPECT_EQ(OnDisk(), applied);
  EXPECT_TRUE(face_->Messages().empty());
  EXPECT_FALSE(face_->Ended());
}

TEST_F(MenuAndMapChecks, OpenHelpAboutAndOpenRecentFromTheKeyboard) {
  face_->AnswerDialogWith(path_);
  face_->PressKeys("Ctrl+O");
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(path_));
  // The entry's caption is its access key "&1" followed by the path.
  EXPECT_EQ(face_->RecentFiles(), std::vector<std::string>{"&1 " + Shown(path_)});
  EXPECT_TRUE(face_->MenuEnabled(MenuCommand::OpenRecent));

  face_->PressKeys("F1");
  ASSERT_EQ(face_->Messages().size(), 1u);
  const std::string guide = "Tilewright adds improvements to, or removes them from, every tile";
  EXPECT_EQ(face_->Messages()[0].Text.substr(0, guide.size()), guide);
  face_->PressKeys("Alt+H");
  face_->PressKeys("A");
  ASSERT_EQ(face_->Messages().size(), 2u);
  EXPECT_EQ(face_->Messages()[1].Text.substr(0, 11), "Tilewright ");
  EXPECT_FALSE(face_->Messages()[1].Warning);

  // The failed drop empties the path box, so the load through Open Recent below shows as a change.
  face_->Drop({dir_ / "missing.sav"});
  ASSERT_EQ(face_->Text(Control::txtFile), "");
  // File menu, then its Open Recent submenu, then the entry whose access key is 1.
  face_->PressKeys("Alt+F");
  face_->PressKeys("R");
  face_->PressKeys("1");
  EXPECT_EQ(face_->Text(Control::txtFile), Shown(path_)) << "Open Recent's first file loaded";
}

TEST_F(MenuAndMapChecks, TheMapWindowShowsTheMapAndTheTilesTheRequestWouldChange) {
  Browse(path_);
  face_->PressKeys("Ctrl+M");
  ASSERT_TRUE(face_->MapWindowShown());
  EXPECT_TRUE(face_->MenuChecked(MenuCommand::Map));
  // At scale 10 the picture is (2 x 3 + 1) x 10 = 70 wide and 2 x 10 = 20 high; scale 11 would
  // need 77 x 22, more than 72 x 21, so 10 is chosen.
  face_->SizeMapView(72, 21);
  // Without a backslash, find_last_of gives npos, and npos + 1 is 0, so the whole text is used.
  EXPECT_EQ(face_->MapWindowTitle(), "Map 1 - " + face_->Text(Control::txtFile).substr(
                                                      face_->Text(Control::txtFile).find_last_of("\\") + 1));
  EXPECT_EQ(face_->MapNotice(), "");
  ASSERT_EQ(face_->MapPictureSize(), (PixelSize{70, 20}));
  EXPECT_EQ(face_->MapPixel({5, 5}), kDesertColour);
  EXPECT_EQ(face_->MapPixel({25, 5}), kGrasslandColour);
  // Row 1 starts 10 pixels in, so x 35 lies in its column (35 - 10) / 20 = 1, the Ocean tile.
  EXPECT_EQ(face_->MapPixel({35, 15}), kOceanColour);

  // Live: a click in a list marks the tiles at once.
  face_->ClickRow(ListControl::lstApply, 4);
  face_->ClickRow(ListControl::lstImprove, kGrassland);
  EXPECT_EQ(face_->MapPixel({25, 5}), kMarked);
  // Pixel (15, 15) is column 0 of row 1, the Grassland tile at game x 1, y 1.
  EXPECT_EQ(face_->MapPixel({15, 15}), kGrasslandColour) << "it has a road already";

  face_->PointAtMap({15, 15});
  EXPECT_EQ(face_->MapStatus(), "x 1, y 1: Grassland; Road; landmass 1, owner 2");
  face_->PointAwayFromMap();
  EXPECT_EQ(face_->MapStatus(), "");

  // The wheel zooms by whole pixels around the pointer.
  face_->WheelOnMap(1, {35, 10});
  // One notch takes the scale from 10 to 11: 7 x 11 = 77, 2 x 11 = 22.
  EXPECT_EQ(face_->MapPictureSize(), (PixelSize{77, 22}));

  // The keys + and - zoom too.
  face_->PressKeysInMapWindow("Minus");
  EXPECT_EQ(face_->MapPictureSize(), (PixelSize{70, 20}));
  face_->PressKeysInMapWindow("Plus");
  EXPECT_EQ(face_->MapPictureSize(), (PixelSize{77, 22}));

  face_->ClickTab(2);
  EXPECT_EQ(face_->MapPixel({25, 5}), kOceanColour) << "the window follows the tab";
  // Map 2 is shown fitted to the window again, at scale 10, not at the zoom chosen for map 1.
  EXPECT_EQ(face_->MapPictureSize(), (PixelSize{70, 20})) << "another map is fitted to the window";

  // Esc in the map window closes it, not the program.
  face_->PressKeysInMapWindow("Escape");
  EXPECT_FALSE(face_->MapWindowShown());
  EXPECT_FALSE(face_->MenuChecked(MenuCommand::Map));
  EXPECT_FALSE(face_->Ended());
  // Ctrl+M in the main window shows the map window again; its close box then hides it without
  // ending the program.
  face_->PressKeys("Ctrl+M");
  EXPECT_TRUE(face_->MapWindowShown());
  face_->CloseMapWindow();
  EXPECT_FALSE(face_->MapWindowShown());
  EXPECT_FALSE(face_->Ended());
}

TEST_F(MenuAndMapChecks, TheMapWindowWithoutAFileSaysSo) {
  face_->PressKeys("Ctrl+M");
  ASSERT_TRUE(face_->MapWindowShown());
  // With no file loaded, the title has no map number and no file name.
  EXPECT_EQ(face_->MapWindowTitle(), "Map");
  EXPECT_EQ(face_->MapNotice(), "Load a savegame or scenario to see its map here.");
}

}  // namespace
}  // namespace tilewright::testing
