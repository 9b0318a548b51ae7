// The three states of the window, reached through UpdateSettings alone.
#include <QGroupBox>
#include <QTest>

#include "editing/improvement_rows.h"
#include "window/system_colours.h"
#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

struct Expected {
  bool FileShown;
  int ApplyRows;
  int ImproveRows;
  int Tabs;
};

class WindowStatesTest : public WindowTest {
 protected:
  void ExpectState(const Expected& e) const;
};

void WindowStatesTest::ExpectState(const Expected& e) const {
  const QColor field = e.FileShown ? WindowBackgroundColour() : ButtonFaceColour();
  for (const char* name : {"cboAddRemove", "lstApply", "lstImprove"}) {
    const auto* control = Find<QWidget>(name);
    EXPECT_EQ(control->isEnabled(), e.FileShown) << name;
    EXPECT_EQ(FieldBackground(*control), field) << name;
  }
  for (const char* name : {"cmdOK", "cmdApply"}) {
    EXPECT_EQ(Find<QWidget>(name)->isEnabled(), e.FileShown) << name;
  }
  for (const char* name : {"cmdBrowse", "cmdCancel", "cmdHelp", "txtFile"}) {
    EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
  }
  EXPECT_EQ(FieldBackground(*TxtFile()), ButtonFaceColour());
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
    EXPECT_EQ(rows(LstApply()), ApplyRowTexts(step.Maps));
    EXPECT_EQ(rows(LstImprove()), ImproveRowTexts(step.Maps));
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
