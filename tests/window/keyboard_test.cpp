// Keys where Qt alone could go astray: Esc in an open drop-down list, and the focus while the
// program puts a map's request back.
#include <QApplication>
#include <QTest>

#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, EscapeClosesAnOpenDropDownBeforeItCancels) {
  ShowWindow();
  Browse(WriteSave("one.sav", {.Version = 39}));
  QTest::mouseClick(CboAddRemove(), Qt::LeftButton);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the click opens the list of choices";
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Esc closes the list";
  EXPECT_TRUE(window_->isVisible()) << "and only the list";
  EXPECT_EQ(CboAddRemove()->currentText(), QStringLiteral("Add"));
  // The offscreen platform leaves the closed list's window active; a display server gives the
  // keyboard back to the window.
  ShowWindow();
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(window_->isVisible()) << "the next Esc reaches the window and cancels";
}

// The program disables the combo and the lists while it puts a map's request back. Wherever the
// user had the focus, it must stay there: had it moved on to Apply, the next Enter would write.
struct TabSelection {
  const char* Name;
  std::function<void(WindowTest&)> Before;  // what the user does first, leaving the focus somewhere
  std::function<void(WindowTest&)> Select;  // how the user selects the other tab
  const char* Focus;                        // where the focus is afterwards
};

class TabFocusTest : public WindowTest, public ::testing::WithParamInterface<TabSelection> {};

TEST_P(TabFocusTest, FocusStaysWhereTheUserLeftItAndEnterWritesNothing) {
  const auto path = WriteSave("two.sav", {.Version = 49, .TileCount = 400, .ExtraMaps = 1});
  const std::vector<std::uint8_t> before = ReadBytes(path);
  ShowWindow();
  Browse(path);
  // A request on each map that changes tiles of every terrain, so any Apply writes new bytes.
  for (int map : {2, 1}) {
    ClickTab(map);
    ClickRow(LstApply(), map + 1);
    ClickRow(LstImprove(), 0);
    ClickRow(LstImprove(), 10, Qt::ShiftModifier);
  }

  GetParam().Before(*this);
  GetParam().Select(*this);
  EXPECT_EQ(TabMaps()->currentIndex(), 1) << "the second tab is selected";
  EXPECT_EQ(FocusName(), QLatin1String(GetParam().Focus));
  PressKey(Qt::Key_Return);
  PressKey(Qt::Key_Enter);
  EXPECT_EQ(ReadBytes(path), before) << "Enter wrote the file";
  EXPECT_TRUE(log_->Messages.empty());
  EXPECT_TRUE(window_->isVisible());
  QtFace::Click(Control::cmdApply);
  EXPECT_NE(ReadBytes(path), before) << "the requests do change the file when Apply is pressed";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayToTheTab, TabFocusTest,
    ::testing::Values(
        TabSelection{"click_after_rows_in_both_lists",
                     [](WindowTest& w) {
                       w.ClickRow(w.LstApply(), 5);
                       w.ClickRow(w.LstImprove(), 6);
                     },
                     [](WindowTest& w) { w.ClickTab(2); }, "lstImprove"},
        TabSelection{"click_after_a_row_of_the_left_list",
                     [](WindowTest& w) { w.ClickRow(w.LstApply(), 5); }, [](WindowTest& w) { w.ClickTab(2); },
                     "lstApply"},
        TabSelection{"click_after_choosing_in_the_combo", [](WindowTest& w) { w.ChooseInCombo(1); },
                     [](WindowTest& w) { w.ClickTab(2); }, "cboAddRemove"},
        TabSelection{"arrow_key_on_the_strip",
                     [](WindowTest& w) {
                       w.ClickRow(w.LstImprove(), 6);
                       // Tab from the right list: the combo, Apply, Help, then the strip.
                       for (int i = 0; i < 4; ++i) w.PressKey(Qt::Key_Tab);
                     },
                     [](WindowTest& w) { w.PressKey(Qt::Key_Right); }, "tabMaps"}),
    ByName());

}  // namespace
}  // namespace tilewright::testing
