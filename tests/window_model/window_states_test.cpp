// The window's states as every face shows them: at the start, with a file of one or several
// maps, and with none again.
#include "support/row_texts.h"
#include "window_model/model_fixture.h"

namespace tilewright::testing {
namespace {

using WindowStatesTest = ModelTest;

// Shared by the start test and the test that loads a file and then fails to load one, so both
// states must match this check in every point.
void ExpectNoFileState(const RecordingView& view) {
  EXPECT_EQ(view.Colours.at(Control::txtFile), FieldColour::ButtonFace) << "the path box keeps the button face";
  EXPECT_EQ(view.Text(Control::txtFile), "");
  // With no file, the three editing controls are both disabled and drawn in the button face; once
  // a file loads, the same three are enabled on the window background.
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove}) {
    EXPECT_FALSE(view.IsEnabled(control)) << ControlName(control);
    EXPECT_EQ(view.Colours.at(control), FieldColour::ButtonFace) << ControlName(control);
  }
  EXPECT_FALSE(view.IsEnabled(Control::cmdOK));
  EXPECT_FALSE(view.IsEnabled(Control::cmdApply));
  // The path box stays enabled and keeps the button face, so a path can still be typed or browsed
  // for while nothing is held.
  for (const Control control : {Control::cmdBrowse, Control::cmdCancel, Control::cmdHelp, Control::txtFile}) {
    EXPECT_TRUE(view.IsEnabled(control)) << ControlName(control);
  }
  EXPECT_TRUE(view.RowsOf(ListControl::lstApply).empty());
  EXPECT_TRUE(view.RowsOf(ListControl::lstImprove).empty());
  EXPECT_TRUE(view.Tabs.empty()) << "the strip is hidden";
}

// Combo choice 0 goes with the label "to all ..."; choice 1 gives "from all ...", as the last test
// shows.
TEST_F(WindowStatesTest, StartsWithNoFileAddChosenAndTheFocusOnCancel) {
  ExpectNoFileState(view_);
  EXPECT_EQ(view_.ComboChoice, 0);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "to all ...");
  EXPECT_EQ(view_.Preview, "Apply changes no tile");
  EXPECT_EQ(view_.Focus, Control::cmdCancel);
}

// One map shows its rows in both lists but no tabs, and no row starts out selected.
TEST_F(WindowStatesTest, AFileOfOneMapEnablesTheEditingControlsAndFillsTheListsWithoutTabs) {
  const auto path = Write("world.sav", BuildSave({.Version = 39}).Bytes);
  Browse(path);
  EXPECT_EQ(view_.Text(Control::txtFile), Shown(path));
  EXPECT_EQ(view_.Colours.at(Control::txtFile), FieldColour::ButtonFace) << "the path box keeps the button face";
  for (const Control control : {Control::cboAddRemove, Control::lstApply, Control::lstImprove}) {
    EXPECT_TRUE(view_.IsEnabled(control)) << ControlName(control);
    EXPECT_EQ(view_.Colours.at(control), FieldColour::WindowBackground) << ControlName(control);
  }
  EXPECT_TRUE(view_.IsEnabled(Control::cmdOK));
  EXPECT_TRUE(view_.IsEnabled(Control::cmdApply));
  EXPECT_EQ(view_.RowsOf(ListControl::lstApply), ApplyRowsShown(1));
  EXPECT_EQ(view_.RowsOf(ListControl::lstImprove), ImproveRowsShown(1));
  EXPECT_TRUE(view_.Tabs.empty());
  EXPECT_EQ(view_.Selected(ListControl::lstApply), "");
  EXPECT_EQ(view_.Selected(ListControl::lstImprove), "");
}

// A 313-pixel strip at 15 twips a pixel is 4695 twips. Each tab gets its share less 50 twips: for
// two tabs, 2347.5 - 50 = 2297.5, shown as 2298; for three, 1565 - 50 = 1515.
TEST_F(WindowStatesTest, SeveralMapsGetOneTabEachOfTheSharedOutWidthAndTransporter) {
  struct Case {
    std::int16_t ExtraMaps;
    std::vector<std::string> Tabs;
    int TabWidthTwips;
  };
  const Case cases[] = {
      {1, {"Map 1", "Map 2"}, 2298},
      {2, {"Map 1", "Map 2", "Map 3"}, 1515},
      {3, {"Map 1", "Map 2", "Map 3", "Map 4"}, 1124},
  };
  // Every case browses on the same fixture without a reset, so each one also checks that the tabs
  // are replaced rather than appended.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ExtraMaps);
    Browse(Write("maps.scn", BuildSave({.Version = 50, .ExtraMaps = c.ExtraMaps}).Bytes));
    EXPECT_EQ(view_.Tabs, c.Tabs) << "no tab of the earlier call is left";
    EXPECT_EQ(view_.TabWidthTwips, c.TabWidthTwips);
    // The save holds the first map plus ExtraMaps more. The sum is promoted to int, so it is cast
    // back to the int16 that the row helpers take.
    const auto maps = static_cast<std::int16_t>(c.ExtraMaps + 1);
    EXPECT_EQ(view_.RowsOf(ListControl::lstApply), ApplyRowsShown(maps));
    EXPECT_EQ(view_.RowsOf(ListControl::lstImprove), ImproveRowsShown(maps));
  }
}

TEST_F(WindowStatesTest, NoFileAgainEmptiesEverythingButKeepsTheChoiceAndTheLabel) {
  Browse(Write("two.sav", BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes));
  Choose(1);
  Select(ListControl::lstApply, {2});
  // Nothing was written under this name, so the load fails and everything loaded is dropped.
  Browse(dir_ / "missing.sav");
  ExpectNoFileState(view_);
  EXPECT_EQ(view_.ComboChoice, 1);
  EXPECT_EQ(view_.Text(Control::lblToFrom), "from all ...");
}

}  // namespace
}  // namespace tilewright::testing
