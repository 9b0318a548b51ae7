// The map window's limits in a face, checked once for every face: a drag, Shift+click and the
// bar's lists and button reach the model, and the outline, the marks and the bar show what it
// tells, read back from the screen.
#include <gtest/gtest.h>

#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_model/face_checks/face_driver.h"

namespace tilewright::testing {
namespace {

constexpr std::uint8_t kGrassland = 2, kRiver = 0x80;
const picture::Rgb kGrasslandColour{104, 171, 61};
const picture::Rgb kMarked{255, 0, 255};
const picture::Rgb kOutline{255, 255, 0};

// A map 4 tiles wide and 2 high, all Grassland; at scale 10 each tile is 20 x 10 pixels and the
// odd row starts 10 pixels in. Landmasses 1 1 3 3 / 1 1 3 3; owners 0 0 5 5 / 0 0 5 5; rivers on
// the last column.
class MapLimitsChecks : public ::testing::Test {
 protected:
  MapLimitsChecks() : face_(StartFace(faults_)) {
    WriteBytes(path_, SaveWithTiles({.Version = 39, .MapWidth = 4},
                                    {{{kGrassland, 0, 1, 0}, {kGrassland, 0, 1, 0}, {kGrassland, 0, 3, 5},
                                      {kGrassland | kRiver, 0, 3, 5}, {kGrassland, 0, 1, 0}, {kGrassland, 0, 1, 0},
                                      {kGrassland, 0, 3, 5}, {kGrassland | kRiver, 0, 3, 5}}})
                          .Bytes);
    face_->AnswerDialogWith(path_);
    face_->Click(Control::cmdBrowse);
    face_->ClickRow(ListControl::lstApply, 4);            // Road
    face_->ClickRow(ListControl::lstImprove, kGrassland);  // on Grassland
    face_->PressKeys("Ctrl+M");
    face_->SizeMapView(90, 20);
  }
  // The centre of the tile at game coordinates (x, y).
  static PixelPoint Centre(int x, int y) { return {x * 10 + 10, y * 10 + 5}; }

  TempDir dir_;
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::unique_ptr<FaceDriver> face_;
  const std::filesystem::path path_ = dir_ / "limits.sav";
};

TEST_F(MapLimitsChecks, ADragLimitsTheRequestToTheRectangleAndEscClearsIt) {
  ASSERT_EQ(face_->ApplyPreview(), "Apply changes 8 tiles");
  EXPECT_EQ(face_->MapLimits(), (LimitsShown{0, 0, "Any landmass", "The whole map", true}));
  face_->DragOnMap(Centre(2, 0), Centre(3, 1));
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 2 tiles");
  EXPECT_EQ(face_->MapLimits().Area, "x 2 to 3, y 0 to 1");
  EXPECT_EQ(face_->MapPixel({25, 0}), kOutline);
  EXPECT_EQ(face_->MapPixel({35, 15}), kMarked);
  EXPECT_EQ(face_->MapPixel({5, 5}), kGrasslandColour);

  face_->PressKeysInMapWindow("Escape");
  EXPECT_EQ(face_->MapLimits().Area, "The whole map");
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 8 tiles");
  EXPECT_TRUE(face_->MapWindowShown()) << "the first Esc clears the area";
}

TEST_F(MapLimitsChecks, ShiftClickTheBarsListsAndItsButtonSetTheOtherLimits) {
  face_->ShiftClickOnMap(Centre(6, 0));
  EXPECT_EQ(face_->MapLimits().Landmasses, "Landmass 3");
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 4 tiles");
  face_->ChooseRiverLimit(1);  // with a river
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 2 tiles");
  face_->ClickAnyLandmass();
  face_->ChooseOwnerLimit(1);  // civilization 0, which has no river
  EXPECT_EQ(face_->MapLimits(), (LimitsShown{1, 1, "Any landmass", "The whole map", true}));
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes no tile");
  face_->ChooseRiverLimit(0);
  EXPECT_EQ(face_->ApplyPreview(), "Apply changes 4 tiles");
  face_->PointAtMap(Centre(7, 1));
  EXPECT_EQ(face_->MapStatus(), "x 7, y 1: Grassland; landmass 3, owner 5, river");
}

}  // namespace
}  // namespace tilewright::testing
