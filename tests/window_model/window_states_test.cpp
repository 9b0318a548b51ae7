// The window's states as every face shows them: at the start, with a file of one or several
// maps, and with none again.
#include "support/row_texts.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using WindowStatesTest = ModelTest;

void ExpectNoFileState(const RecordingView& view) {
  EXPECT_EQ(view.Text(Control::txtFile), "");
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove}) {
    EXPECT_FALSE(view.IsEnabled(control)) << ControlName(control);
    EXPECT_EQ(view.Colours.at(control), FieldColour::ButtonFace) << ControlName(control);
  }
  EXPECT_FALSE(view.IsEnabled(Control::cmdOK));
  EXPECT_FALSE(view.IsEnabled(Control::cmdApply));
  for (const Control control : {Control::cmdBrowse, Control::cmdCancel, Control::cmdHelp, Control::txtFile}) {
    EXPECT_TRUE(view.IsEnabled(control)) << ControlName(control);
  }
  EXPECT_TRUE(view.RowsOf(Control::lstApply).empty());
  EXPECT_TRUE(view.RowsOf(Control::lstImprove).empty());
  EXPECT_TRUE(view.Tabs.empty()) << "the strip is hidden";
}

TEST_F(WindowStatesTest, StartsWithNoFileAddChosenAndTheFocusOnCancel) {
  ExpectNoFileState(view_);
  EXPECT_EQ(view_.ComboChoice, 0);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "to all ...");
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
  EXPECT_EQ(view_.Focus, Control::cmdCancel);
}

TEST_F(WindowStatesTest, AFileOfOneMapEnablesTheEditingControlsAndFillsTheListsWithoutTabs) {
  model_->UpdateSettings("/saves/world.sav", 1);
  EXPECT_EQ(view_.Text(Control::txtFile), "/saves/world.sav");
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove}) {
    EXPECT_TRUE(view_.IsEnabled(control)) << ControlName(control);
    EXPECT_EQ(view_.Colours.at(control), FieldColour::WindowBackground) << ControlName(control);
  }
  EXPECT_TRUE(view_.IsEnabled(Control::cmdOK));
  EXPECT_TRUE(view_.IsEnabled(Control::cmdApply));
  EXPECT_EQ(view_.RowsOf(Control::lstApply), ApplyRowsShown(1));
  EXPECT_EQ(view_.RowsOf(Control::lstImprove), ImproveRowsShown(1));
  EXPECT_TRUE(view_.Tabs.empty());
  EXPECT_EQ(view_.Selected(Control::lstApply), "");
  EXPECT_EQ(view_.Selected(Control::lstImprove), "");
}

TEST_F(WindowStatesTest, SeveralMapsGetOneTabEachOfTheSharedOutWidthAndTransporter) {
  struct Case {
    std::int16_t Maps;
    std::vector<std::string> Tabs;
    int TabWidthTwips;
  };
  const Case cases[] = {
      {2, {"Map 1", "Map 2"}, 2298},
      {3, {"Map 1", "Map 2", "Map 3"}, 1515},
      {4, {"Map 1", "Map 2", "Map 3", "Map 4"}, 1124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Maps);
    model_->UpdateSettings("four.scn", c.Maps);
    EXPECT_EQ(view_.Tabs, c.Tabs) << "no tab of the earlier call is left";
    EXPECT_EQ(view_.TabWidthTwips, c.TabWidthTwips);
    EXPECT_EQ(view_.RowsOf(Control::lstApply), ApplyRowsShown(c.Maps));
    EXPECT_EQ(view_.RowsOf(Control::lstImprove), ImproveRowsShown(c.Maps));
  }
}

TEST_F(WindowStatesTest, NoFileAgainEmptiesEverythingButKeepsTheChoiceAndTheLabel) {
  model_->UpdateSettings("two.sav", 2);
  Choose(1);
  Select(Control::lstApply, {2});
  model_->UpdateSettings("", 0);
  ExpectNoFileState(view_);
  EXPECT_EQ(view_.ComboChoice, 1);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "from all ...");
}

}  // namespace
}  // namespace tilewright::testing
