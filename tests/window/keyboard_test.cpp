// Keys: the focus order, Esc as Cancel, and Enter pressing only a focused button.
#include <QApplication>
#include <QTest>

#include "window/window_fixture.h"

namespace tilewright::testing {
namespace {

using KeyboardTest = WindowTest;

TEST_F(KeyboardTest, FocusStartsOnCancelAndFollowsTheDesignOrder) {
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  window_->UpdateSettings(QString(), 0);
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  ShowWindow();
  // The window opened without a file, where Cancel is the first control that can take the focus.
  const QStringList expected = {QStringLiteral("cmdCancel"), QStringLiteral("lstApply"), QStringLiteral("lstImprove"),
                                QStringLiteral("cboAddRemove"), QStringLiteral("cmdApply"), QStringLiteral("cmdHelp"),
                                QStringLiteral("tabMaps"),   QStringLiteral("txtFile"),  QStringLiteral("cmdBrowse"),
                                QStringLiteral("cmdOK"),     QStringLiteral("cmdCancel")};
  QStringList seen = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(KeyboardTest, OpensWithTheFocusOnCancel) {
  ShowWindow();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCancel"));
}

TEST_F(KeyboardTest, EscapeAnywhereActsAsCancel) {
  window_->UpdateSettings(QStringLiteral("two.sav"), 2);
  for (const char* name : {"lstImprove", "cboAddRemove", "txtFile", "cmdHelp", "tabMaps"}) {
    ShowWindow();
    Find<QWidget>(name)->setFocus();
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible()) << name;
  }
  EXPECT_TRUE(log_->Messages.empty());
}

TEST_F(KeyboardTest, EscapeClosesAnOpenDropDownBeforeItCancels) {
  window_->UpdateSettings(QStringLiteral("one.sav"), 1);
  ShowWindow();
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

TEST_F(KeyboardTest, EnterPressesOnlyTheFocusedButton) {
  window_->UpdateSettings(QStringLiteral("one.sav"), 1);
  ShowWindow();
  for (const char* name : {"lstApply", "lstImprove", "cboAddRemove", "txtFile"}) {
    QWidget* control = Find<QWidget>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);
  }
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(log_->Messages.empty()) << "no button was pressed";
  EXPECT_EQ(log_->ChooserShown, 0);

  Button("cmdHelp")->setFocus();
  QTest::keyClick(Button("cmdHelp"), Qt::Key_Return);
  ASSERT_EQ(log_->Messages.size(), 1u);
  EXPECT_FALSE(log_->Messages[0].Warning);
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
  log_->NextChoices.push_back(QString::fromStdString(path.string()));
  Click("cmdBrowse");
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
  Click("cmdApply");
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

// A load puts the window into the no-file state first, which disables the controls. Afterwards
// the focus is back where the user had it, or, if that control is gone, on the path box, where
// Enter presses nothing.
TEST_F(KeyboardTest, LoadsLeaveTheFocusWhereItWasOrOnThePathBox) {
  const auto two = WriteSave("two.sav", {.Version = 50, .ExtraMaps = 1});
  const QString twoPath = QString::fromStdString(two.string());
  const QString missing = QString::fromStdString((dir_ / "missing.sav").string());
  ShowWindow();

  // Browse...: the focus is on the button the user pressed, whatever the outcome.
  log_->NextChoices = {twoPath, missing, twoPath};
  for (int i = 0; i < 3; ++i) {
    Click("cmdBrowse");
    EXPECT_EQ(FocusName(), QStringLiteral("cmdBrowse")) << i;
  }

  // A load started elsewhere, with the focus in a list.
  ClickRow(LstImprove(), 3);
  window_->LoadCommand(twoPath);
  EXPECT_EQ(FocusName(), QStringLiteral("lstImprove"));
  window_->LoadCommand(missing);
  EXPECT_EQ(FocusName(), QStringLiteral("txtFile")) << "the list is disabled now";

  // Apply keeps the focus on Apply, which the user pressed with the keyboard.
  window_->LoadCommand(twoPath);
  ClickRow(LstApply(), 1);
  ClickRow(LstImprove(), 1);
  Button("cmdApply")->setFocus();
  PressKey(Qt::Key_Space);
  EXPECT_EQ(Selected(LstApply()), "") << "Apply ran";
  EXPECT_EQ(FocusName(), QStringLiteral("cmdApply"));
}

}  // namespace
}  // namespace tilewright::testing
