// The keyboard in the lists and on the tab strip, as this face's controls take it: the arrow
// keys move a list's selection and select tabs as clicks do.
#include "window_win32/window_fixture.h"

namespace tilewright::testing {
namespace {

using MapRequestsTest = WindowTest;

TEST_F(MapRequestsTest, ArrowKeysChangeSelectionsAndTabsAsClicksDo) {
  Load(WriteSave("two.sav", {.Version = 49, .ExtraMaps = 1}));
  const Settings& records = window_->MapRequests();
  ClickRow(ListControl::lstImprove, 13);
  ClickRow(ListControl::lstImprove, 2, RowClick::Ctrl);
  EXPECT_EQ(records.Record(1).ImproveList, "2.13");
  PressKey(VK_DOWN);  // the keyboard moves the selection to the row below the last clicked
  EXPECT_EQ(records.Record(1).ImproveList, "3");
  EXPECT_EQ(Selected(ListControl::lstImprove), "3");

  ClickTab(2);
  ClickRow(ListControl::lstApply, 10);
  const MapSettings second{AddOrRemove::Add, "10", "", {}};
  EXPECT_EQ(records.Record(2), second);
  // The arrow keys on the strip select tabs as clicks do, and put the map's request back.
  FocusOn(Control::tabMaps);
  PressKey(VK_LEFT);
  EXPECT_EQ(SelectedTab(), 1);
  EXPECT_EQ(Selected(ListControl::lstImprove), "3");
  EXPECT_EQ(Selected(ListControl::lstApply), "");
  EXPECT_EQ(records.Record(2), second);
  PressKey(VK_RIGHT);
  EXPECT_EQ(SelectedTab(), 2);
  EXPECT_EQ(Selected(ListControl::lstApply), "10");
}

}  // namespace
}  // namespace tilewright::testing
