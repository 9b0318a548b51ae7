// The Qt map window's limits where this face could go astray on its own: the outline of a real
// drag in the pixels on the screen, Esc first for the area and then for the window, Esc in an open
// drop-down list, the bar's keyboard order, the bar with and without a file, the bar following the
// tab, and what Apply with limits leaves on the disk.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "window/map_limits_bar.h"
#include "window/map_view.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kGrassland = 2, kRoad = 0x10;

const QColor kGrasslandColour(104, 171, 61);
const QColor kMarked(255, 0, 255);
const QColor kOutline(255, 255, 0);
const QColor kOutside(0, 0, 0);

// Pixels x = From to To of a row of the picture, all of one colour.
struct PixelRun {
  int From;
  int To;
  QColor Colour;
};

// Two maps 4 tiles wide and 2 high, all Grassland, owned by civilizations 0 and 5:
//   row 0: (0,0) (2,0) (4,0) (6,0)   owner 0 0 5 5
//   row 1: (1,1) (3,1) (5,1) (7,1)   owner 0 0 5 5
// The map window's part is 90 x 20, so each tile is 20 x 10 pixels and row 1 starts 10 pixels in.
class MapLimitsTest : public WindowTest {
 protected:
  MapLimitsTest() { WriteBytes(path_, built_.Bytes); }

  // The window with the file loaded, Road on Grassland asked for on map 1, the map window shown.
  void ShowRoadOnGrassland() {
    ShowWindow();
    Browse(path_);
    ClickRow(LstApply(), 4);           // Road
    ClickRow(LstImprove(), kGrassland);  // on Grassland
    PressKeys("Ctrl+M");
    ASSERT_TRUE(MapWindowShown());
    SizeMapView(90, 20);
  }
  MapLimitsBar* Bar() const { return MapWindow()->Limits(); }
  // The centre of the tile at game coordinates (x, y), in the picture.
  static PixelPoint Centre(int x, int y) { return {x * 10 + 10, y * 10 + 5}; }
  // Pressed, moved and let go with one button, at points of the map's part, through the map
  // window's platform window.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    QWindow* window = MapWindow()->windowHandle();
    const QWidget* shown = MapWindow()->View()->viewport();
    QTest::mousePress(window, button, {}, shown->mapTo(MapWindow(), from));
    QTest::mouseMove(window, shown->mapTo(MapWindow(), (from + to) / 2));
    QTest::mouseMove(window, shown->mapTo(MapWindow(), to));
    QTest::mouseRelease(window, button, {}, shown->mapTo(MapWindow(), to));
    QApplication::processEvents();
  }
  // A row of the picture as it stands on the screen, checked run by run.
  void ExpectRow(int y, const std::vector<PixelRun>& runs) {
    QApplication::processEvents();
    const QImage shown = MapWindow()->View()->viewport()->grab().toImage();
    for (const PixelRun& run : runs) {
      for (int x = run.From; x <= run.To; ++x) {
        EXPECT_EQ(QColor(shown.pixel(x, y)), run.Colour) << "pixel " << x << ", " << y;
      }
    }
  }
  Bytes Improvements(int map) const {
    const Bytes bytes = ReadBytes(path_);
    Bytes values;
    for (int g = 0; g < 8; ++g) values.push_back(bytes[static_cast<std::size_t>(built_.ImprovementsOffset(map, g))]);
    return values;
  }
  QPoint Scrolled() const {
    const MapView* view = MapWindow()->View();
    return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()};
  }

  const std::vector<TileBytes> tiles_ = {{kGrassland, 0, 1, 0}, {kGrassland, 0, 1, 0}, {kGrassland, 0, 1, 5},
                                          {kGrassland, 0, 1, 5}, {kGrassland, 0, 1, 0}, {kGrassland, 0, 1, 0},
                                          {kGrassland, 0, 1, 5}, {kGrassland, 0, 1, 5}};
  const BuiltSave built_ = SaveWithTiles({.Version = 49, .MapWidth = 4}, {tiles_, tiles_});
  const std::filesystem::path path_ = dir_ / "two-maps.sav";
};

TEST_F(MapLimitsTest, ARealDragOutlinesTheAreaInYellowAndEscClearsItThenHidesTheWindow) {
  ShowRoadOnGrassland();
  ExpectRow(5, {{0, 79, kMarked}, {80, 89, kOutside}});

  // From (2,0) to (3,1): the tiles (2,0), pixels 20-39 x 0-9, and (3,1), pixels 30-49 x 10-19.
  DragOnMap(Centre(2, 0), Centre(3, 1));
  EXPECT_EQ(Bar()->Area()->text(), "x 2 to 3, y 0 to 1");
  ExpectRow(0, {{0, 19, kGrasslandColour}, {20, 39, kOutline}, {40, 79, kGrasslandColour}, {80, 89, kOutside}});
  ExpectRow(5, {{0, 19, kGrasslandColour}, {20, 20, kOutline}, {21, 38, kMarked}, {39, 39, kOutline},
                {40, 79, kGrasslandColour}, {80, 89, kOutside}});
  ExpectRow(15, {{0, 9, kOutside}, {10, 29, kGrasslandColour}, {30, 30, kOutline}, {31, 48, kMarked},
                 {49, 49, kOutline}, {50, 89, kGrasslandColour}});
  ExpectRow(19, {{0, 9, kOutside}, {10, 29, kGrasslandColour}, {30, 49, kOutline}, {50, 89, kGrasslandColour}});

  PressKeysInMapWindow("Escape");
  EXPECT_EQ(Bar()->Area()->text(), "The whole map");
  ExpectRow(0, {{0, 79, kMarked}, {80, 89, kOutside}});
  ExpectRow(15, {{0, 9, kOutside}, {10, 89, kMarked}});
  EXPECT_TRUE(MapWindowShown()) << "the first Esc clears the area only";
  EXPECT_TRUE(MenuChecked(MenuCommand::Map));

  PressKeysInMapWindow("Escape");
  EXPECT_FALSE(MapWindowShown());
  EXPECT_FALSE(MenuChecked(MenuCommand::Map));
  EXPECT_TRUE(window_->isVisible());
}

// Esc in an open drop-down list closes the list, as everywhere; the area and the window stay.
TEST_F(MapLimitsTest, EscInAnOpenListClosesTheListOnly) {
  ShowRoadOnGrassland();
  DragOnMap(Centre(2, 0), Centre(3, 1));
  QComboBox* owners = Bar()->OwnerList();
  QTest::mouseClick(owners, Qt::LeftButton, {}, QPoint(owners->height() / 2, owners->height() / 2));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(owners->view()->window()));

  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([owners] { return !owners->view()->isVisible(); }, 2000)) << "the list stayed open";
  EXPECT_EQ(Bar()->Area()->text(), "x 2 to 3, y 0 to 1");
  EXPECT_EQ(owners->currentText(), "Any owner");
  EXPECT_TRUE(MapWindowShown());
}

// The keyboard starts on the map and Tab goes on along the bar.
TEST_F(MapLimitsTest, TabGoesFromTheMapAlongTheBar) {
  ShowRoadOnGrassland();
  ASSERT_EQ(FocusName(), "mapView");
  for (const char* next : {"cboOwnerLimit", "cboRiverLimit", "cmdAnyLandmass"}) {
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), next);
  }
}

TEST_F(MapLimitsTest, TheBarIsDisabledUntilAFileIsLoaded) {
  ShowWindow();
  PressKeys("Ctrl+M");
  ASSERT_TRUE(MapWindowShown());
  EXPECT_FALSE(Bar()->OwnerList()->isEnabled());
  EXPECT_FALSE(Bar()->RiverList()->isEnabled());
  EXPECT_FALSE(Bar()->AnyLandmass()->isEnabled());
  ChooseOwnerLimit(3);
  EXPECT_EQ(Bar()->OwnerList()->currentText(), "Any owner") << "a disabled list takes no click";

  Browse(path_);
  EXPECT_TRUE(Bar()->OwnerList()->isEnabled());
  EXPECT_TRUE(Bar()->RiverList()->isEnabled());
  EXPECT_TRUE(Bar()->AnyLandmass()->isEnabled());
  EXPECT_EQ(Bar()->Landmasses()->text(), "Any landmass");
  EXPECT_EQ(Bar()->Area()->text(), "The whole map");
}

TEST_F(MapLimitsTest, TheBarFollowsTheTab) {
  ShowRoadOnGrassland();
  DragOnMap(Centre(2, 0), Centre(5, 1));
  ChooseOwnerLimit(6);  // Civilization 5

  ClickTab(2);
  EXPECT_EQ(Bar()->OwnerList()->currentText(), "Any owner");
  EXPECT_EQ(Bar()->Area()->text(), "The whole map");
  ChooseRiverLimit(2);

  ClickTab(1);
  EXPECT_EQ(Bar()->OwnerList()->currentText(), "Civilization 5");
  EXPECT_EQ(Bar()->RiverList()->currentText(), "With or without a river");
  EXPECT_EQ(Bar()->Area()->text(), "x 2 to 5, y 0 to 1");
  ClickTab(2);
  EXPECT_EQ(Bar()->RiverList()->currentText(), "Without a river");
  EXPECT_EQ(Bar()->Area()->text(), "The whole map");
}

TEST_F(MapLimitsTest, ApplyWithLimitsWritesOnlyTheTilesInsideAndEmptiesTheBar) {
  ShowRoadOnGrassland();
  // The area holds (2,0), (4,0), (3,1) and (5,1); of them civilization 5 owns (4,0) and (5,1),
  // tiles 2 and 6.
  DragOnMap(Centre(2, 0), Centre(5, 1));
  ChooseOwnerLimit(6);
  ASSERT_EQ(ApplyPreview(), "Apply changes 2 tiles\nMap 1: 2 tiles\nMap 2: no tile");

  QtFace::Click(Control::cmdApply);
  EXPECT_EQ(Improvements(0), (Bytes{0, 0, kRoad, 0, 0, 0, kRoad, 0}));
  EXPECT_EQ(Improvements(1), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
  Bytes expected = built_.Bytes;
  expected[static_cast<std::size_t>(built_.ImprovementsOffset(0, 2))] = kRoad;
  expected[static_cast<std::size_t>(built_.ImprovementsOffset(0, 6))] = kRoad;
  EXPECT_EQ(ReadBytes(path_), expected) << "no other byte changed";

  EXPECT_EQ(Bar()->OwnerList()->currentText(), "Any owner");
  EXPECT_EQ(Bar()->RiverList()->currentText(), "With or without a river");
  EXPECT_EQ(Bar()->Landmasses()->text(), "Any landmass");
  EXPECT_EQ(Bar()->Area()->text(), "The whole map");
  ExpectRow(0, {{0, 79, kGrasslandColour}, {80, 89, kOutside}});
}

// Zoomed to the largest scale the picture is larger than its part: the middle and the right
// button pan it, the left one drags an area and leaves it where it is.
TEST_F(MapLimitsTest, OnlyTheOtherButtonsPanAZoomedMap) {
  ShowRoadOnGrassland();
  SizeMapView(72, 21);
  WheelOnMap(10, {0, 0});
  ASSERT_EQ(MapPictureSize(), (PixelSize{144, 32}));
  ASSERT_EQ(Scrolled(), QPoint(0, 0));

  // At scale 16 a tile is 32 x 16 pixels: from (3,1) to (0,0).
  Drag(Qt::LeftButton, {60, 18}, {20, 5});
  EXPECT_EQ(Scrolled(), QPoint(0, 0));
  EXPECT_EQ(Bar()->Area()->text(), "x 0 to 3, y 0 to 1");

  Drag(Qt::MiddleButton, {60, 15}, {20, 5});
  EXPECT_EQ(Scrolled(), QPoint(40, 10));
  Drag(Qt::RightButton, {30, 15}, {40, 15});
  EXPECT_EQ(Scrolled(), QPoint(30, 10));
  EXPECT_EQ(Bar()->Area()->text(), "x 0 to 3, y 0 to 1") << "panning leaves the area as it was";
}

}  // namespace
}  // namespace tilewright::testing
