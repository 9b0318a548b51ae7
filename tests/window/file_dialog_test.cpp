// The real open-file dialog, shown on the offscreen platform and used with the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window/file_chooser.h"

namespace tilewright::testing {
namespace {

// What the user saw of one showing of the dialog.
struct DialogSeen {
  bool Shown = false;
  QString FileNameAtStart;
  QStringList FilterTexts;
  QString FilterAtStart;
  QStringList Filters;  // as given to the dialog, with their patterns
  bool ClosedByItself = false;
  bool PopupLeftOpen = false;  // such as the file name's completion list, after the dialog
  QStringList BoxesShown;  // the dialog's own message boxes, such as "file not found"
};

QWindow* KeyboardWindow(QWidget* dialog) {
  QWidget* popup = QApplication::activePopupWidget();
  return (popup != nullptr ? popup : dialog)->windowHandle();
}

void TypeKeys(QWidget* dialog, const QString& text) {
  for (const QChar c : text) QTest::keyClick(KeyboardWindow(dialog), c.toLatin1());
}

void PressKey(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(KeyboardWindow(dialog), key, modifiers);
}

// Shows the dialog through the chooser, as the window model asks for it and remembers what the
// user did in it, and, once it is open, notes what it shows and lets
// `use` act on it as the user would. A dialog still open afterwards is cancelled.
QString Choose(DialogFileChooser& chooser, OpenDialogMemory& memory, DialogSeen& seen,
               const std::function<void(QFileDialog&)>& use) {
  // The dialog's own message boxes open while `use` runs; a second timer answers them.
  QTimer boxes;
  boxes.setInterval(10);
  QObject::connect(&boxes, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen.BoxesShown << box->text();
      box->accept();
    }
  });
  boxes.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || seen.Shown) return;
    seen.Shown = true;
    const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!QTest::qWaitForWindowActive(dialog) || name == nullptr || types == nullptr) {
      ADD_FAILURE() << "not the dialog these tests know";
      dialog->reject();
      return;
    }
    seen.FileNameAtStart = name->text();
    for (int i = 0; i < types->count(); ++i) seen.FilterTexts << types->itemText(i);
    seen.FilterAtStart = types->currentText();
    seen.Filters = dialog->nameFilters();
    use(*dialog);
    QTest::qWait(20);
    seen.ClosedByItself = !dialog->isVisible();
    if (dialog->isVisible()) dialog->reject();
  });
  poll.start();
  const OpenDialogAnswer answer = chooser.ChooseFile(memory.NextRequest());
  memory.Remember(answer);
  const QString chosen = answer.File ? QString::fromStdString(answer.File->string()) : QString();
  // A list left open would take the user's next click in the window.
  seen.PopupLeftOpen = QApplication::activePopupWidget() != nullptr;
  return chosen;
}

// Types a path as the user does, letting the completion list open, and presses Enter.
std::function<void(QFileDialog&)> TypeAndEnter(const QString& path) {
  return [path](QFileDialog& dialog) {
    TypeKeys(&dialog, path);
    QTest::qWait(50);
    PressKey(&dialog, Qt::Key_Return);
  };
}

QString PathOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

TEST(FileDialogTest, OpensEmptyEveryTimeTakesTypedPathsAtTheFirstEnterAndKeepsTheUsersFilter) {
  TempDir dir;
  std::filesystem::create_directory(dir / "maps");
  for (const auto& name : {dir / "first.sav", dir / "maps" / "second.scn", dir / "notes.txt"}) {
    WriteBytes(name, {1, 2, 3});
  }
  QWidget window;
  DialogFileChooser chooser(&window);
  OpenDialogMemory memory;

  // The first showing: an absolute path.
  DialogSeen first;
  EXPECT_EQ(Choose(chooser, memory, first, TypeAndEnter(PathOf(dir / "first.sav"))), PathOf(dir / "first.sav"));
  ASSERT_TRUE(first.Shown);
  EXPECT_EQ(first.FileNameAtStart, QString());
  EXPECT_EQ(first.FilterTexts, (QStringList{QStringLiteral("All files"), QStringLiteral("All supported files"),
                                            QStringLiteral("Civilization II savegame (*.hot,*.net,*.sav)"),
                                            QStringLiteral("Civilization II scenario (*.alt,*.scn)")}));
  EXPECT_EQ(first.FilterAtStart, QStringLiteral("All supported files"));
  EXPECT_EQ(first.Filters,
            (QStringList{QStringLiteral("All files (*)"),
                         QStringLiteral("All supported files (*.alt *.scn *.hot *.net *.sav)"),
                         QStringLiteral("Civilization II savegame (*.hot,*.net,*.sav) (*.hot *.net *.sav)"),
                         QStringLiteral("Civilization II scenario (*.alt,*.scn) (*.alt *.scn)")}));
  EXPECT_TRUE(first.ClosedByItself);

  // The second showing starts empty in the folder of the first file; a path with a folder in
  // it, relative to that folder, opens at the first Enter.
  DialogSeen second;
  EXPECT_EQ(Choose(chooser, memory, second, [](QFileDialog& dialog) {
    // A user who finds a name there types over it.
    PressKey(&dialog, Qt::Key_A, Qt::ControlModifier);
    TypeAndEnter(QStringLiteral("maps/second.scn"))(dialog);
  }), PathOf(dir / "maps" / "second.scn"));
  EXPECT_EQ(second.FileNameAtStart, QString()) << "Enter would open the previous file again";
  EXPECT_TRUE(second.ClosedByItself);
  EXPECT_FALSE(second.PopupLeftOpen);
  EXPECT_TRUE(second.BoxesShown.isEmpty());

  // A missing file is refused and the dialog stays open; the user picks another filter and
  // cancels.
  DialogSeen third;
  const QString cancelled = Choose(chooser, memory, third, [](QFileDialog& dialog) {
    TypeAndEnter(QStringLiteral("missing.sav"))(dialog);
    EXPECT_TRUE(dialog.isVisible()) << "a missing file is not accepted";
    // The offscreen platform leaves the closed message box active; a display server gives the
    // keyboard back to the dialog.
    QApplication::setActiveWindow(&dialog);
    dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setFocus();
    PressKey(&dialog, Qt::Key_Down);
    PressKey(&dialog, Qt::Key_Down);
    PressKey(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(cancelled, QString());
  EXPECT_EQ(third.FileNameAtStart, QString());
  EXPECT_EQ(third.BoxesShown.size(), 1);
  EXPECT_TRUE(third.ClosedByItself) << "Esc cancels the dialog";

  // The filter the user chose last is still chosen.
  DialogSeen fourth;
  EXPECT_EQ(Choose(chooser, memory, fourth, [](QFileDialog& dialog) { PressKey(&dialog, Qt::Key_Escape); }), QString());
  EXPECT_EQ(fourth.FilterAtStart, QStringLiteral("Civilization II scenario (*.alt,*.scn)"));
  EXPECT_EQ(fourth.FileNameAtStart, QString());
}

}  // namespace
}  // namespace tilewright::testing
