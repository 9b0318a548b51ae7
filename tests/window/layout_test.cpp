// Where the controls stand, in pixels, below the menu bar, and that every text fits its control,
// under small and large fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window/frm_main.h"
#include "window/map_tab_strip.h"

namespace tilewright::testing {
namespace {

// The design at 15 twips a pixel. Controls in the frame are placed from the frame's corner.
struct Placed {
  const char* Name;
  QRect Rect;
};
const Placed kDesign[] = {
    {"lblFile", {8, 8, 161, 17}},        {"txtFile", {8, 24, 233, 21}},       {"cmdBrowse", {248, 22, 73, 25}},
    {"tabMaps", {8, 56, 313, 25}},       {"fraImprove", {8, 80, 313, 233}},   {"cboAddRemove", {16, 24, 73, 21}},
    {"lblApply", {88, 28, 17, 17}},      {"lblToFrom", {176, 28, 81, 17}},    {"lstApply", {16, 56, 113, 160}},
    {"lstImprove", {176, 56, 113, 160}}, {"cmdOK", {8, 328, 73, 25}},         {"cmdCancel", {88, 328, 73, 25}},
    {"cmdApply", {168, 328, 73, 25}},    {"cmdHelp", {248, 328, 73, 25}},
};
constexpr QSize kClient(329, 361);

// Shows the window under an application font of the given pixel size, as a desktop's font
// setting would.
class LayoutTest : public ::testing::Test {
 protected:
  ~LayoutTest() override { QApplication::setFont(saved_); }

  // With `maps`, a file of that many maps is loaded as the window opens.
  void Build(int pixelSize, std::int16_t maps = 0) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    QApplication::setFont(font);
    window_ = std::make_unique<FrmMain>();
    if (maps > 0) {
      const auto path = dir_ / ("maps" + std::to_string(maps) + ".sav");
      WriteBytes(path, BuildSave({.Version = 49, .ExtraMaps = static_cast<std::int16_t>(maps - 1)}).Bytes);
      window_->LoadWhenShown(path);
    }
    // Shown, so that every control has laid out its parts, such as a list's scroll bar.
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::processEvents();
  }
  template <class Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  TempDir dir_;
  QFont saved_ = QApplication::font();
  std::unique_ptr<FrmMain> window_;
};

TEST_F(LayoutTest, UnderASmallFontEveryControlStandsAtItsDesignPixels) {
  Build(10);
  // The menu bar lies above the design's part, which keeps the design's size: the window is the
  // menu bar's height taller.
  const QWidget* bar = Find<QMenuBar>("menuBar");
  ASSERT_GE(bar->height(), window_->fontMetrics().height());
  EXPECT_EQ(bar->geometry(), QRect(0, 0, kClient.width(), bar->height()));
  EXPECT_EQ(Find<QWidget>("designArea")->geometry(), QRect(QPoint(0, bar->height()), kClient));
  EXPECT_EQ(window_->size(), kClient + QSize(0, bar->height()));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize()) << "the window cannot be resized";
  EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  for (const Placed& placed : kDesign) EXPECT_EQ(Find<QWidget>(placed.Name)->geometry(), placed.Rect) << placed.Name;

  // The strip, 4695 twips wide, shared out less 50 twips a tab: 2298, 1515 and 1124 twips.
  const std::pair<std::int16_t, int> tabs[] = {{2, 153}, {3, 101}, {4, 75}};
  for (const auto& [maps, pixels] : tabs) {
    Build(10, maps);
    const auto* strip = Find<MapTabStrip>("tabMaps");
    for (int i = 0; i < maps; ++i) EXPECT_EQ(strip->tabRect(i).width(), pixels) << maps << " maps, tab " << i;
  }
}

TEST_F(LayoutTest, UnderALargeFontTheWholeDesignGrowsAlike) {
  Build(20);
  const QWidget* design = Find<QWidget>("designArea");
  const double scale = design->width() / double{kClient.width()};
  EXPECT_GT(scale, 1.2);
  EXPECT_NEAR(design->height(), kClient.height() * scale, 1.0);
  EXPECT_EQ(window_->size(), design->size() + QSize(0, Find<QMenuBar>("menuBar")->height()));
  for (const Placed& placed : kDesign) {
    SCOPED_TRACE(placed.Name);
    const QRect rect = Find<QWidget>(placed.Name)->geometry();
    EXPECT_NEAR(rect.left(), placed.Rect.left() * scale, 1.0);
    EXPECT_NEAR(rect.top(), placed.Rect.top() * scale, 1.0);
    EXPECT_NEAR(rect.width(), placed.Rect.width() * scale, 1.0);
    EXPECT_NEAR(rect.height(), placed.Rect.height() * scale, 1.0);
  }
}

TEST_F(LayoutTest, EveryTextFitsItsControlUnderAnyFont) {
  for (const int pixelSize : {10, 12, 15, 20, 28}) {
    SCOPED_TRACE(pixelSize);
    Build(pixelSize, 4);
    const QFontMetrics metrics = window_->fontMetrics();
    for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
      EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width()) << button->objectName().toStdString();
      EXPECT_LE(metrics.height(), button->height());
    }
    auto* combo = Find<QComboBox>("cboAddRemove");
    for (int i = 0; i < combo->count(); ++i) EXPECT_LT(metrics.horizontalAdvance(combo->itemText(i)), combo->width());
    EXPECT_LE(metrics.height(), combo->height());
    combo->setCurrentIndex(1);  // "from all ..." is the longer text of lblToFrom
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
      EXPECT_LE(metrics.height(), label->height()) << label->objectName().toStdString();
    }
    for (const char* name : {"lstApply", "lstImprove"}) {
      const auto* list = Find<QListWidget>(name);
      for (int row = 0; row < list->count(); ++row) {
        EXPECT_LE(metrics.horizontalAdvance(list->item(row)->text()), list->viewport()->width())
            << list->item(row)->text().toStdString();
      }
    }
    const auto* strip = Find<MapTabStrip>("tabMaps");
    for (int i = 0; i < strip->count(); ++i) {
      EXPECT_LT(metrics.horizontalAdvance(strip->tabText(i)), strip->tabRect(i).width());
      EXPECT_LE(metrics.height(), strip->tabRect(i).height());
    }
    const auto* frame = Find<QGroupBox>("fraImprove");
    EXPECT_LE(metrics.horizontalAdvance(frame->title()), frame->width());
  }
}

}  // namespace
}  // namespace tilewright::testing
