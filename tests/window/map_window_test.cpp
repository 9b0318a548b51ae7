// Where the Qt map window could go astray on its own: made only when first shown, placed beside
// the main window, keeping its place; literal pixels where they stand on the screen; the pointer,
// a drag and the scroll bars on a zoomed and scrolled map; the keyboard after it hides.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "window/map_legend.h"
#include "window/map_view.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

constexpr std::uint8_t kDesert = 0, kPlains = 1, kGrassland = 2, kOcean = 10;
constexpr std::uint8_t kRoad = 0x10;

const QColor kDesertColour(227, 207, 141);
const QColor kPlainsColour(191, 174, 76);
const QColor kGrasslandColour(104, 171, 61);
const QColor kOceanColour(33, 72, 158);
const QColor kOutside(0, 0, 0);

class MapWindowTest : public WindowTest {
 protected:
  // One map of 3 x 2 tiles: Desert, Grassland, Plains with a road; Grassland with a road, Ocean,
  // Desert. At scale 1 its picture is 7 x 2 pixels, the second row shifted by half a tile.
  MapWindowTest() {
    WriteBytes(path_, SaveWithTiles({.Version = 49, .MapWidth = 3}, {{{kDesert, 0},
                                                                      {kGrassland, 0},
                                                                      {kPlains, kRoad},
                                                                      {kGrassland, kRoad},
                                                                      {kOcean, 0, 2, 15},
                                                                      {kDesert, 0}}})
                          .Bytes);
  }
  void ShowMap() {
    ShowWindow();
    Browse(path_);
    PressKeys("Ctrl+M");
    ASSERT_TRUE(MapWindowShown());
  }
  MapView* View() const { return MapWindow()->View(); }
  // The colour on the screen at a point of the map's part, wherever the picture is scrolled.
  QColor OnScreen(QPoint inViewport) const {
    QApplication::processEvents();
    return QColor(View()->viewport()->grab(QRect(inViewport, QSize(1, 1))).toImage().pixel(0, 0));
  }
  QPoint Scrolled() const { return {View()->horizontalScrollBar()->value(), View()->verticalScrollBar()->value()}; }
  // Through the map window's platform window, as the system delivers the mouse.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    QWindow* window = MapWindow()->windowHandle();
    const QWidget* shown = View()->viewport();
    QTest::mousePress(window, button, {}, shown->mapTo(MapWindow(), from));
    QTest::mouseMove(window, shown->mapTo(MapWindow(), (from + to) / 2));
    QTest::mouseMove(window, shown->mapTo(MapWindow(), to));
    QTest::mouseRelease(window, button, {}, shown->mapTo(MapWindow(), to));
  }
  static std::vector<const QWidget*> MapWindowsOpen() {
    std::vector<const QWidget*> found;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String("frmMap")) found.push_back(widget);
    }
    return found;
  }

  const std::filesystem::path path_ = dir_ / "small.sav";
};

TEST_F(MapWindowTest, IsMadeWhenFirstShownBesideTheMainWindow) {
  // From the screen's left edge, the main window leaves room on its right.
  const QRect screen = window_->screen()->availableGeometry();
  window_->move(screen.topLeft());
  ShowWindow();
  EXPECT_EQ(window_->MapWindow(), nullptr);
  EXPECT_TRUE(MapWindowsOpen().empty()) << "the start pays for no map window";

  PressKeys("Ctrl+M");
  ASSERT_EQ(MapWindowsOpen().size(), 1u);
  const QRect main = window_->frameGeometry();
  const QRect map = MapWindow()->frameGeometry();
  EXPECT_GT(map.left(), main.right()) << "beside the main window, not over it";
  EXPECT_EQ(map.top(), main.top());
  EXPECT_TRUE(screen.contains(map)) << map.x() << "," << map.y() << " " << map.width() << "x" << map.height() << " in " << screen.width() << "x" << screen.height() << " main " << main.x() << "," << main.y() << " " << main.width();
  EXPECT_EQ(QApplication::activeWindow(), MapWindow()) << "a window just shown takes the keyboard";
}

TEST_F(MapWindowTest, KeepsItsSizeAndPlaceBetweenShowings) {
  ShowMap();
  MapWindow()->move(30, 40);
  MapWindow()->resize(500, 300);
  QApplication::processEvents();
  const QRect before(MapWindow()->pos(), MapWindow()->size());
  PressKeysInMapWindow("Escape");
  ASSERT_FALSE(MapWindowShown());
  PressKeys("Ctrl+M");
  ASSERT_TRUE(MapWindowShown());
  EXPECT_EQ(QRect(MapWindow()->pos(), MapWindow()->size()), before);
}

// The legend names every colour of the picture, each text whole: at the width the window first
// takes beside the main one on a screen of 1280 x 1024, and wider.
TEST_F(MapWindowTest, TheLegendShowsEveryColourWholeAtAnyWidth) {
  ShowMap();
  const std::vector<std::pair<QString, QColor>> expected = {
      {"Desert", kDesertColour},
      {"Plains", kPlainsColour},
      {"Grassland", kGrasslandColour},
      {"Forest", QColor(29, 99, 40)},
      {"Hills", QColor(158, 118, 72)},
      {"Mountains", QColor(118, 106, 98)},
      {"Tundra", QColor(166, 178, 160)},
      {"Glacier", QColor(246, 248, 252)},
      {"Swamp", QColor(84, 117, 98)},
      {"Jungle", QColor(36, 145, 105)},
      {"Ocean", kOceanColour},
      {"Other value (11 to 15)", QColor(64, 64, 64)},
      {"City Present", QColor(224, 32, 32)},
      {"A tile the request would change", QColor(255, 0, 255)},
      {"Outside the map", kOutside},
      {"The area the request is limited to", QColor(255, 255, 0)},
  };
  const MapLegend* legend = MapWindow()->Legend();
  for (const int width : {452, 1000}) {
    MapWindow()->resize(width, 520);
    QApplication::processEvents();
    const QList<QLabel*> texts = legend->widget()->findChildren<QLabel*>(QStringLiteral("legendText"));
    const QList<QLabel*> swatches = legend->widget()->findChildren<QLabel*>(QStringLiteral("legendSwatch"));
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(expected.size())) << width;
    ASSERT_EQ(swatches.size(), texts.size()) << width;
    const QRect shown = legend->viewport()->rect();
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const auto& [text, colour] = expected[static_cast<std::size_t>(i)];
      EXPECT_EQ(texts[i]->text(), text) << width;
      const QImage swatch = swatches[i]->pixmap().toImage();
      EXPECT_EQ(QColor(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), colour) << text.toStdString();
      const QRect at(texts[i]->mapTo(legend->viewport(), QPoint(0, 0)), texts[i]->size());
      EXPECT_GE(at.width(), texts[i]->sizeHint().width()) << text.toStdString() << " squeezed at width " << width;
      EXPECT_TRUE(at.left() >= shown.left() && at.right() <= shown.right())
          << text.toStdString() << " cut at the legend's edge, window " << MapWindow()->width() << " wide";
      EXPECT_TRUE(shown.contains(at)) << text.toStdString() << " below the legend's edge, window " << width << " wide";
    }
  }
}

// Each pixel of the picture is one pixel on the screen, in its place: at scale 1 the tiles are
// two pixels wide, the second row starts half a tile in, and half a tile of each row lies outside
// the map. Beside the picture is the window's own background.
TEST_F(MapWindowTest, AtScaleOneEveryPixelStandsInItsPlace) {
  ShowMap();
  SizeMapView(72, 21);
  ASSERT_EQ(MapPictureSize(), (PixelSize{70, 20}));
  for (int step = 0; step < 9; ++step) PressKeysInMapWindow("Minus");
  ASSERT_EQ(MapPictureSize(), (PixelSize{7, 2}));
  const QColor rows[2][7] = {
      {kDesertColour, kDesertColour, kGrasslandColour, kGrasslandColour, kPlainsColour, kPlainsColour, kOutside},
      {kOutside, kGrasslandColour, kGrasslandColour, kOceanColour, kOceanColour, kDesertColour, kDesertColour},
  };
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(OnScreen({x, y}), rows[y][x]) << x << ", " << y;
  }
  const QColor background(View()->viewport()->palette().color(QPalette::Dark).rgb());
  EXPECT_EQ(OnScreen({7, 0}), background);
  EXPECT_EQ(OnScreen({0, 2}), background);
}

// Zoomed to the largest scale, 16, the picture is 112 x 32 pixels in a part of 72 x 21: a drag
// with the right button scrolls it, and the pointer names the tile under it in the picture.
TEST_F(MapWindowTest, ADragScrollsAZoomedMapAndThePointerNamesTheTileUnderIt) {
  ShowMap();
  SizeMapView(72, 21);
  WheelOnMap(10, {0, 0});
  ASSERT_EQ(MapPictureSize(), (PixelSize{112, 32}));
  ASSERT_EQ(Scrolled(), QPoint(0, 0));

  Drag(Qt::RightButton, {60, 15}, {20, 5});
  EXPECT_EQ(Scrolled(), QPoint(40, 10));
  EXPECT_EQ(OnScreen({0, 0}), kGrasslandColour) << "picture pixel 40, 10: the second tile of the first row";
  EXPECT_EQ(OnScreen({71, 20}), kDesertColour) << "picture pixel 111, 30: the last tile of the second row";
  EXPECT_EQ(OnScreen({71, 0}), kOutside) << "picture pixel 111, 0: the half tile after the first row";

  QTest::mouseMove(MapWindow()->windowHandle(), View()->viewport()->mapTo(MapWindow(), QPoint(10, 15)));
  EXPECT_EQ(MapStatus(), "x 3, y 1: Ocean; landmass 2, no owner") << "picture pixel 50, 25";

  Drag(Qt::MiddleButton, {10, 10}, {40, 20});
  EXPECT_EQ(Scrolled(), QPoint(10, 0));
}

// The user's scrolling reaches the model: the next zoom keeps the point at the part's middle
// where it was, from where the scroll bars left the picture.
TEST_F(MapWindowTest, TheScrollBarsTellTheModelWhereThePictureIs) {
  ShowMap();
  SizeMapView(72, 21);
  WheelOnMap(10, {0, 0});
  ASSERT_EQ(MapPictureSize(), (PixelSize{112, 32}));
  QScrollBar* across = View()->horizontalScrollBar();
  // A click in the groove beyond the handle: a page on, as far as the picture goes.
  QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - across->height() - 2, across->height() / 2));
  ASSERT_EQ(across->value(), 40);

  PressKeysInMapWindow("Minus");
  ASSERT_EQ(MapPictureSize(), (PixelSize{105, 30}));
  // Picture pixel 76 under the middle (36) at scale 16 is pixel 71 at 15: scrolled to 35, as far
  // as the picture goes, 33.
  EXPECT_EQ(across->value(), 33);
}

TEST_F(MapWindowTest, HiddenByEscOrItsCloseBoxItGivesTheKeyboardBackAndTheMenuKnows) {
  ShowMap();
  PressKeysInMapWindow("Escape");
  EXPECT_FALSE(MapWindowShown());
  EXPECT_EQ(QApplication::activeWindow(), window_.get());
  EXPECT_FALSE(MenuChecked(MenuCommand::Map));

  PressKeys("Ctrl+M");
  ASSERT_TRUE(MapWindowShown());
  CloseMapWindow();
  EXPECT_FALSE(MapWindowShown());
  EXPECT_FALSE(MenuChecked(MenuCommand::Map)) << "the close box tells the model";
  EXPECT_TRUE(window_->isVisible());
  PressKeys("Ctrl+M");
  EXPECT_TRUE(MapWindowShown()) << "one press shows it again";
}

TEST_F(MapWindowTest, TheMenusKeysWorkInTheMapWindow) {
  ShowMap();
  ClickRow(LstApply(), 4);  // Road
  ClickRow(LstImprove(), 0);  // on Desert
  QtFace::Click(Control::cmdApply);
  const std::vector<std::uint8_t> applied = ReadBytes(path_);

  PressKeysInMapWindow("Ctrl+Z");
  EXPECT_NE(ReadBytes(path_), applied) << "undone";
  PressKeysInMapWindow("Ctrl+Shift+Z");
  EXPECT_EQ(ReadBytes(path_), applied) << "redone";
  PressKeysInMapWindow("Ctrl+M");
  EXPECT_FALSE(MapWindowShown());
}

}  // namespace
}  // namespace tilewright::testing
