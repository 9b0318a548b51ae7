// Each map's request is kept in its own record as the user changes the controls, and put back
// when its tab is selected.
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using MapRequestsTest = ModelTest;

TEST_F(MapRequestsTest, EveryChangeGoesToTheRecordOfTheTabShown) {
  Browse(Write("two.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes));
  const Settings& records = model_->MapRequests();

  Select(ListControl::lstApply, {2});
  Select(ListControl::lstApply, {2, 4});
  Select(ListControl::lstImprove, {13, 2});  // the order rows were clicked in does not matter
  const MapSettings first{AddOrRemove::Add, "2.4", "2.13", {}};
  EXPECT_EQ(records.Record(1), first);

  SelectTab(2);
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "") << "map 2 has asked for nothing yet";
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "");
  Choose(1);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "from all ...");
  Select(ListControl::lstApply, {10});
  Select(ListControl::lstImprove, {10, 11});
  const MapSettings second{AddOrRemove::Remove, "10", "10.11", {}};
  EXPECT_EQ(records.Record(2), second);
  EXPECT_EQ(records.Record(1), first) << "changes under Map 2 go to record 2 only";

  SelectTab(1);
  EXPECT_EQ(view_.ComboChoice, 0);
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "2.4");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "2.13");
  EXPECT_EQ(view_.Text(Control::lblToFrom), "from all ...") << "putting a record back leaves the label";
  SelectTab(2);
  EXPECT_EQ(view_.ComboChoice, 1);
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "10");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "10.11");
  SelectTab(1);
  SelectTab(2);
  EXPECT_EQ(records.Record(1), first) << "selecting tabs back and forth changes no record";
  EXPECT_EQ(records.Record(2), second);

  Choose(0);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "to all ...");
  EXPECT_EQ(records.Record(2).AddRemove, AddOrRemove::Add);
  for (const int other : {3, 4}) EXPECT_EQ(records.Record(other), MapSettings{});
}

TEST_F(MapRequestsTest, NothingIsRecordedFromAControlThatIsDisabled) {
  // With no file shown the controls are disabled; what reaches the model from them anyway is
  // the program's own doing, never the user's.
  model_->OnAddRemoveChanged(1);
  model_->OnListSelectionChanged(ListControl::lstApply, {3});
  model_->OnListSelectionChanged(ListControl::lstImprove, {3});
  EXPECT_EQ(model_->MapRequests().Record(1), MapSettings{});
  EXPECT_EQ(view_.Text(Control::lblToFrom), "to all ...");
}

TEST_F(MapRequestsTest, AddingTheTabsDoesNotPutRecordOneBack) {
  const auto two = Write("two.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
  Browse(two);
  SelectTab(2);
  Choose(1);
  Browse(two);
  EXPECT_EQ(view_.ComboChoice, 1) << "the combo keeps its choice";
  EXPECT_EQ(view_.Tabs.front(), "Map 1");
  // The first tab is selected now: changes go to record 1.
  Select(ListControl::lstApply, {3});
  EXPECT_EQ(model_->MapRequests().Record(1).ApplyList, "3");
  EXPECT_EQ(model_->MapRequests().Record(2).ApplyList, "");
}

}  // namespace
}  // namespace tilewright::testing
