// The three states of the window, reached through UpdateSettings alone.
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <map>

#include "support/row_texts.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

struct Expected {
  bool FileShown;
  int ApplyRows;
  int ImproveRows;
  int Tabs;
};

// The two system colours: the background of an editable field and the face of a button.
QColor FieldColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

// The colour the control's inside is painted with. Lists and text boxes are painted flat: the
// commonest colour of their picture is it. A drop-down list that cannot be typed into is drawn
// as a button, which styles shade; its colour is the button colour of its present state.
QColor PaintedBackground(QWidget* control) {
  if (const auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && !combo->isEditable()) {
    const auto group = combo->isEnabled() ? QPalette::Active : QPalette::Disabled;
    return combo->palette().color(group, QPalette::Button);
  }
  const QImage image = control->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 3; y < image.height() - 3; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) ++counts[image.pixel(x, y)];
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? QColor() : QColor(most->first);
}

::testing::AssertionResult LooksPaintedIn(QWidget* control, const QColor& expected) {
  const QColor seen = PaintedBackground(control);
  if (seen == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << control->objectName().toStdString() << " is painted "
                                       << seen.name().toStdString() << ", not " << expected.name().toStdString();
}

class WindowStatesTest : public WindowTest {
 protected:
  void SetUp() override { ASSERT_NE(FieldColour(), ButtonFace()) << "the two colours cannot be told apart"; }
  void ExpectState(const Expected& e) const;
};

void WindowStatesTest::ExpectState(const Expected& e) const {
  const QColor field = e.FileShown ? FieldColour() : ButtonFace();
  for (const char* name : {"cboAddRemove", "lstApply", "lstImprove"}) {
    auto* control = Find<QWidget>(name);
    EXPECT_EQ(control->isEnabled(), e.FileShown) << name;
    EXPECT_TRUE(LooksPaintedIn(control, field));
  }
  for (const char* name : {"cmdOK", "cmdApply"}) {
    EXPECT_EQ(Find<QWidget>(name)->isEnabled(), e.FileShown) << name;
  }
  for (const char* name : {"cmdBrowse", "cmdCancel", "cmdHelp", "txtFile"}) {
    EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
  }
  EXPECT_TRUE(LooksPaintedIn(TxtFile(), ButtonFace()));
  const auto* lstApply = LstApply();
  const auto* lstImprove = LstImprove();
  EXPECT_EQ(lstApply->count(), e.ApplyRows);
  EXPECT_EQ(lstImprove->count(), e.ImproveRows);
  EXPECT_TRUE(lstApply->selectedItems().isEmpty());
  EXPECT_TRUE(lstImprove->selectedItems().isEmpty());
  const auto* tabs = TabMaps();
  EXPECT_EQ(tabs->count(), e.Tabs);
  EXPECT_EQ(tabs->isHidden(), e.Tabs == 0);
}

TEST_F(WindowStatesTest, StartsWithNoFile) {
  ExpectState({false, 0, 0, 0});
  EXPECT_EQ(TxtFile()->text(), QString());
  EXPECT_TRUE(TxtFile()->isReadOnly());
  EXPECT_EQ(CboAddRemove()->currentText(), QStringLiteral("Add"));
  EXPECT_EQ(CboAddRemove()->count(), 2);
  EXPECT_EQ(CboAddRemove()->itemText(1), QStringLiteral("Remove"));
  EXPECT_EQ(LblToFrom()->text(), QStringLiteral("to all ..."));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Tilewright"));
  EXPECT_EQ(window_->MapRequests().Record(1), MapSettings{});
}

TEST_F(WindowStatesTest, ShowsAFileOfAnyNumberOfMapsAndThenNone) {
  struct Step {
    std::int16_t Maps;
    Expected State;
  };
  const Step steps[] = {
      {1, {true, 10, 21, 0}}, {2, {true, 11, 22, 2}}, {3, {true, 11, 22, 3}},
      {4, {true, 11, 22, 4}}, {2, {true, 11, 22, 2}}, {0, {false, 0, 0, 0}},
  };
  // Choices made before are kept through every refresh.
  ChooseInCombo(1);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Maps);
    window_->UpdateSettings(step.Maps > 0 ? QStringLiteral("C:\\games\\world.sav") : QString(), step.Maps);
    ExpectState(step.State);
    EXPECT_EQ(CboAddRemove()->currentIndex(), 0) << "the combo was disabled when the choice was tried";
    EXPECT_EQ(LblToFrom()->text(), QStringLiteral("to all ..."));
    for (int i = 0; i < TabMaps()->count(); ++i) EXPECT_EQ(TabMaps()->tabText(i), QStringLiteral("Map %1").arg(i + 1));
    const auto rows = [](const QListWidget* list) {
      std::vector<std::string> texts;
      for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text().toStdString());
      return texts;
    };
    EXPECT_EQ(rows(LstApply()), ApplyRowsShown(step.Maps));
    EXPECT_EQ(rows(LstImprove()), ImproveRowsShown(step.Maps));
    if (step.State.Tabs > 0) {
      EXPECT_EQ(TabMaps()->currentIndex(), 0);
    }
  }
}

TEST_F(WindowStatesTest, RefreshKeepsTheComboChoiceAndTheLabel) {
  window_->UpdateSettings(QStringLiteral("a.sav"), 1);
  ChooseInCombo(1);
  ASSERT_EQ(LblToFrom()->text(), QStringLiteral("from all ..."));
  window_->UpdateSettings(QString(), 0);
  window_->UpdateSettings(QStringLiteral("b.sav"), 3);
  EXPECT_EQ(CboAddRemove()->currentIndex(), 1);
  EXPECT_EQ(LblToFrom()->text(), QStringLiteral("from all ..."));
}

TEST_F(WindowStatesTest, EnableRuleRunsOnlyWhenTheTextChanges) {
  window_->UpdateSettings(QStringLiteral("a.sav"), 1);
  Button("cmdApply")->setEnabled(false);
  window_->UpdateSettings(QStringLiteral("a.sav"), 1);
  EXPECT_FALSE(Button("cmdApply")->isEnabled()) << "the same text again must not run the rule";
  window_->UpdateSettings(QStringLiteral("b.sav"), 1);
  EXPECT_TRUE(Button("cmdApply")->isEnabled());
}

}  // namespace
}  // namespace tilewright::testing
