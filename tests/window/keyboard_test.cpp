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
  Button("cmdOK")->setFocus();
  const QStringList expected = {QStringLiteral("cmdOK"),   QStringLiteral("cmdCancel"), QStringLiteral("lstApply"),
                                QStringLiteral("lstImprove"), QStringLiteral("cboAddRemove"),
                                QStringLiteral("cmdApply"), QStringLiteral("cmdHelp"), QStringLiteral("tabMaps"),
                                QStringLiteral("txtFile"), QStringLiteral("cmdBrowse"), QStringLiteral("cmdOK")};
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
  for (const char* name : {"lstImprove", "cboAddRemove", "txtFile", "cmdHelp"}) {
    ShowWindow();
    QWidget* control = Find<QWidget>(name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible()) << name;
  }
  EXPECT_TRUE(log_->Messages.empty());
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

}  // namespace
}  // namespace tilewright::testing
