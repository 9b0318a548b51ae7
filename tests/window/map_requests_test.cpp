// Each map's request is recorded from real clicks and put back when its tab is selected.
#include <QTest>

#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using MapRequestsTest = WindowTest;

TEST_F(MapRequestsTest, OneMapRecordsClicksAndComboChoicesInRecordOne) {
  // Names a file with one map, so only record 1 may change; `records` is a reference, so every
  // check below reads the record as it stands after the last click.
  window_->UpdateSettings(QStringLiteral("one.sav"), 1);
  const Settings& records = window_->MapRequests();

  ClickRow(LstApply(), 2);
  EXPECT_EQ(records.Record(1).ApplyList, "2");
  ClickRow(LstApply(), 4, Qt::ControlModifier);
  EXPECT_EQ(records.Record(1).ApplyList, "2.4");
  ClickRow(LstApply(), 5);  // a plain click selects that row alone
  EXPECT_EQ(records.Record(1).ApplyList, "5");
  // The range runs from row 5, the anchor of the last plain click, through row 8, both ends
  // included, giving 5, 6, 7 and 8.
  ClickRow(LstApply(), 8, Qt::ShiftModifier);  // the range from the last clicked row
  EXPECT_EQ(records.Record(1).ApplyList, "5.6.7.8");
  ClickRow(LstApply(), 6, Qt::ControlModifier);  // Ctrl takes one row out again
  EXPECT_EQ(records.Record(1).ApplyList, "5.7.8");
  EXPECT_EQ(records.Record(1).ImproveList, "");

  ClickRow(LstImprove(), 13);
  ClickRow(LstImprove(), 2, Qt::ControlModifier);
  // Row 13 was clicked before row 2, yet the record lists the rows in ascending order, joined by
  // dots.
  EXPECT_EQ(records.Record(1).ImproveList, "2.13");

  ChooseInCombo(1);
  EXPECT_EQ(records.Record(1).AddRemove, AddOrRemove::Remove);
  EXPECT_EQ(LblToFrom()->text(), QStringLiteral("from all ..."));
  ChooseInCombo(0);
  EXPECT_EQ(records.Record(1).AddRemove, AddOrRemove::Add);
  EXPECT_EQ(LblToFrom()->text(), QStringLiteral("to all ..."));
  // Records 2 to 4 must still equal a default MapSettings, so nothing under map 1 leaked into
  // them.
  for (int other = 2; other <= 4; ++other) EXPECT_EQ(records.Record(other), MapSettings{});
}

TEST_F(MapRequestsTest, TabsKeepEachMapsRequestApart) {
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  const Settings& records = window_->MapRequests();

  ClickRow(LstApply(), 1);
  ClickRow(LstImprove(), 10);
  ClickRow(LstImprove(), 11, Qt::ControlModifier);
  // The fields are listed in the order add or remove, apply rows, improve rows.
  const MapSettings first{AddOrRemove::Add, "1", "10.11"};
  EXPECT_EQ(records.Record(1), first);

  ClickTab(2);
  EXPECT_EQ(Selected(LstApply()), "") << "map 2 has asked for nothing yet";
  EXPECT_EQ(Selected(LstImprove()), "");
  ChooseInCombo(1);
  ClickRow(LstApply(), 10);
  ClickRow(LstImprove(), 21);
  const MapSettings second{AddOrRemove::Remove, "10", "21"};
  EXPECT_EQ(records.Record(2), second);
  EXPECT_EQ(records.Record(1), first) << "changes under Map 2 go to record 2 only";

  ClickTab(1);
  EXPECT_EQ(CboAddRemove()->currentIndex(), 0);
  EXPECT_EQ(Selected(LstApply()), "1");
  EXPECT_EQ(Selected(LstImprove()), "10.11");
  // Map 2's Remove choice set the label last; restoring map 1's Add choice moves the combo but not
  // the label.
  EXPECT_EQ(LblToFrom()->text(), QStringLiteral("from all ...")) << "restoring leaves the label alone";

  ClickTab(2);
  EXPECT_EQ(CboAddRemove()->currentIndex(), 1);
  EXPECT_EQ(Selected(LstApply()), "10");
  EXPECT_EQ(Selected(LstImprove()), "21");
  // A round trip through the tabs restores the controls; those restores must not be recorded back
  // as fresh choices.
  ClickTab(1);
  ClickTab(2);
  EXPECT_EQ(records.Record(1), first) << "selecting tabs back and forth changes no record";
  EXPECT_EQ(records.Record(2), second);
  for (QWidget* control : {static_cast<QWidget*>(LstApply()), static_cast<QWidget*>(LstImprove()),
                           static_cast<QWidget*>(CboAddRemove())}) {
    EXPECT_TRUE(control->isEnabled()) << "a restore enables the controls again";
  }
}

TEST_F(MapRequestsTest, NothingIsRecordedWhileNoFileIsShown) {
  ChooseInCombo(1);
  QTest::mouseClick(LstApply()->viewport(), Qt::LeftButton);
  EXPECT_EQ(window_->MapRequests().Record(1), MapSettings{});
  // With no file shown, the combo stays at index 0 and record 1 keeps its defaults.
  EXPECT_EQ(CboAddRemove()->currentIndex(), 0);
}

TEST_F(MapRequestsTest, AddingTabsDoesNotRestoreRecordOne) {
  // The first tab is selected as the tabs are added; that is not the user picking it.
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  ChooseInCombo(1);
  ClickTab(2);
  ChooseInCombo(1);
  // An empty name with zero maps removes the tabs, so the next call adds them again and selects
  // the first.
  window_->UpdateSettings(QString(), 0);
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  // The combo still shows index 1 from before, so adding the tabs did not restore record 1.
  EXPECT_EQ(CboAddRemove()->currentIndex(), 1);
  EXPECT_EQ(TabMaps()->currentIndex(), 0);
}

}  // namespace
}  // namespace tilewright::testing
