// Each map's request is recorded from real clicks and keys, and put back when its tab is
// selected; the window's own changes to the controls record nothing.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using MapRequestsTest = WindowTest;

TEST_F(MapRequestsTest, OneMapRecordsClicksAndComboChoicesInRecordOne) {
  Load(WriteSave("one.sav", {.Version = 40}));
  const Settings& records = window_->MapRequests();

  ClickRow(Control::lstApply, 2);
  EXPECT_EQ(records.Record(1).ApplyList, "2");
  ClickRow(Control::lstApply, 4, MK_CONTROL);
  EXPECT_EQ(records.Record(1).ApplyList, "2.4");
  ClickRow(Control::lstApply, 5);  // a plain click selects that row alone
  EXPECT_EQ(records.Record(1).ApplyList, "5");
  ClickRow(Control::lstApply, 8, MK_SHIFT);  // the range from the last clicked row
  EXPECT_EQ(records.Record(1).ApplyList, "5.6.7.8");
  ClickRow(Control::lstApply, 6, MK_CONTROL);  // Ctrl takes one row out again
  EXPECT_EQ(records.Record(1).ApplyList, "5.7.8");
  EXPECT_EQ(Selected(Control::lstApply), "5.7.8");
  EXPECT_EQ(records.Record(1).ImproveList, "");

  ClickRow(Control::lstImprove, 13);
  ClickRow(Control::lstImprove, 2, MK_CONTROL);
  EXPECT_EQ(records.Record(1).ImproveList, "2.13");
  PressKey(VK_DOWN);  // the keyboard moves the selection to the row below the last clicked
  EXPECT_EQ(records.Record(1).ImproveList, "3");

  ChooseInCombo(1);
  EXPECT_EQ(Text(Control::cboAddRemove), L"Remove");
  EXPECT_EQ(records.Record(1).AddRemove, AddOrRemove::Remove);
  EXPECT_EQ(Text(Control::lblToFrom), L"from all ...");
  ChooseInCombo(0);
  EXPECT_EQ(records.Record(1).AddRemove, AddOrRemove::Add);
  EXPECT_EQ(Text(Control::lblToFrom), L"to all ...");
  for (int other = 2; other <= 4; ++other) EXPECT_EQ(records.Record(other), MapSettings{});
}

TEST_F(MapRequestsTest, TabsKeepEachMapsRequestApartAndPuttingOneBackRecordsNothing) {
  Load(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  const Settings& records = window_->MapRequests();

  ClickRow(Control::lstApply, 1);
  ClickRow(Control::lstImprove, 10);
  ClickRow(Control::lstImprove, 11, MK_CONTROL);
  const MapSettings first{AddOrRemove::Add, "1", "10.11"};
  EXPECT_EQ(records.Record(1), first);

  ClickTab(2);
  EXPECT_EQ(SelectedTab(), 2);
  EXPECT_EQ(Selected(Control::lstApply), "") << "map 2 has asked for nothing yet";
  EXPECT_EQ(Selected(Control::lstImprove), "");
  ChooseInCombo(1);
  ClickRow(Control::lstApply, 10);
  ClickRow(Control::lstImprove, 21);
  const MapSettings second{AddOrRemove::Remove, "10", "21"};
  EXPECT_EQ(records.Record(2), second);
  EXPECT_EQ(records.Record(1), first) << "changes under Map 2 go to record 2 only";

  ClickTab(1);
  EXPECT_EQ(Text(Control::cboAddRemove), L"Add");
  EXPECT_EQ(Selected(Control::lstApply), "1");
  EXPECT_EQ(Selected(Control::lstImprove), "10.11");
  EXPECT_EQ(Text(Control::lblToFrom), L"from all ...") << "putting a request back leaves the label alone";

  ClickTab(2);
  EXPECT_EQ(Text(Control::cboAddRemove), L"Remove");
  EXPECT_EQ(Selected(Control::lstApply), "10");
  EXPECT_EQ(Selected(Control::lstImprove), "21");
  ClickTab(1);
  ClickTab(2);
  EXPECT_EQ(records.Record(1), first) << "selecting tabs back and forth changes no record";
  EXPECT_EQ(records.Record(2), second);
  for (const Control control : {Control::lstApply, Control::lstImprove, Control::cboAddRemove}) {
    EXPECT_TRUE(Enabled(control)) << ControlName(control);
  }

  // The arrow keys on the strip select tabs as clicks do.
  ::SetFocus(Child(Control::tabMaps));
  PressKey(VK_LEFT);
  EXPECT_EQ(SelectedTab(), 1);
  EXPECT_EQ(Selected(Control::lstApply), "1");
  EXPECT_EQ(records.Record(2), second);
}

TEST_F(MapRequestsTest, AddingTabsDoesNotPutRecordOneBack) {
  // The first tab is selected as the tabs are added; that is not the user picking it.
  const auto two = WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1});
  Load(two);
  ChooseInCombo(1);
  ClickTab(2);
  ChooseInCombo(1);
  ClickRow(Control::lstApply, 3);
  Load(two);
  EXPECT_EQ(Text(Control::cboAddRemove), L"Remove");
  EXPECT_EQ(SelectedTab(), 1);
  EXPECT_EQ(Selected(Control::lstApply), "");
}

}  // namespace
}  // namespace tilewright::testing
