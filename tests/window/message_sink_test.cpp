// The real message boxes, shown on the offscreen platform and read as the user sees them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "window/message_sink.h"

namespace tilewright {
namespace {

// What the box showed, noted while it was open.
struct SeenBox {
  bool Shown = false;
  bool Modal = false;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Caption;
  QStringList Buttons;
  bool ClosedByEnter = false;
  QString Text;
  Qt::TextFormat Format = Qt::AutoText;
};

// Waits for the box to open, notes what it shows and closes it with Enter.
SeenBox ShowAndRead(const std::function<void()>& show) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    seen.Shown = true;
    seen.Modal = box->isModal();
    seen.Icon = box->icon();
    seen.Caption = box->windowTitle();
    for (const QAbstractButton* button : box->buttons()) seen.Buttons << button->text();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text() == box->text()) {
        seen.Text = label->text();
        seen.Format = label->textFormat();
      }
    }
    QTest::keyClick(box, Qt::Key_Return);
    seen.ClosedByEnter = !box->isVisible();
  });
  poll.start();
  show();
  return seen;
}

TEST(MessageBoxSinkTest, ShowsModalBoxesCaptionedTilewrightWithOneOkButtonAndThePlainText) {
  QWidget window;
  MessageBoxSink sink(&window);
  // A file name that looks like markup is shown as it is, not in bold.
  const QString text = QStringLiteral("<b>R&D</b> %1.sav was not found.");
  struct Case {
    const char* Name;
    void (MessageSink::*Show)(const QString&);
    QMessageBox::Icon Icon;
  };
  for (const Case& c : {Case{"warning", &MessageSink::ShowWarning, QMessageBox::Warning},
                        Case{"information", &MessageSink::ShowInformation, QMessageBox::Information}}) {
    SCOPED_TRACE(c.Name);
    const SeenBox seen = ShowAndRead([&] { (sink.*c.Show)(text); });
    ASSERT_TRUE(seen.Shown);
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.Icon, c.Icon);
    EXPECT_EQ(seen.Caption, QStringLiteral("Tilewright"));
    EXPECT_EQ(seen.Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(seen.ClosedByEnter);
    EXPECT_EQ(seen.Text, text);
    EXPECT_EQ(seen.Format, Qt::PlainText);
  }
}

}  // namespace
}  // namespace tilewright
