/*
 * Builds a real FrmMain for the window tests, with three test seams that all report into one
 * shared WindowLog. The chooser answers the open-file dialog from a queue the test fills. The
 * message sink records each message together with the cursor state at that moment. The opener
 * notes the cursor state at each open and then opens the file through a FaultyOpener driven by the
 * shared FaultPlan. The helpers drive the window with QTest mouse clicks and key presses, the way
 * a user would. The destructor checks that no test leaves an override cursor behind.
 */
#include "window/window_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

#include "editing/index_list.h"
#include "support/save_builder.h"

namespace tilewright::testing {
namespace {

// True only while an override cursor is set and its shape is the wait cursor; with no override
// set, QApplication gives null.
bool BusyCursorShown() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

class ScriptedChooser final : public FileChooser {
 public:
  explicit ScriptedChooser(std::shared_ptr<WindowLog> log) : log_(std::move(log)) {}
  // Each showing is counted. The answer is taken from the front of NextChoices and removed from
  // it. With the queue empty, or an empty string at its front, no file is chosen, as when the user
  // cancels, and the filter and folder go back as they were asked.
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override {
    ++log_->ChooserShown;
    OpenDialogAnswer answer{std::nullopt, request.FilterIndex, request.Folder};
    if (log_->NextChoices.empty()) return answer;
    const QString next = log_->NextChoices.front();
    log_->NextChoices.pop_front();
    // filesystemFilePath turns the chosen QString into a std::filesystem::path.
    if (!next.isEmpty()) answer.File = QFileInfo(next).filesystemFilePath();
    return answer;
  }

 private:
  std::shared_ptr<WindowLog> log_;
};

class RecordingSink final : public MessageSink {
 public:
  explicit RecordingSink(std::shared_ptr<WindowLog> log) : log_(std::move(log)) {}
  // Each message is logged with whether the busy cursor was up as it appeared, so a test can
  // require that the cursor is back before a message shows.
  void ShowWarning(const QString& text) override { log_->Messages.push_back({true, text, BusyCursorShown()}); }
  void ShowInformation(const QString& text) override { log_->Messages.push_back({false, text, BusyCursorShown()}); }

 private:
  std::shared_ptr<WindowLog> log_;
};

// Notes the cursor at the moment a file is opened, then opens it as the faulty opener does.
class CursorProbeOpener final : public FileOpener {
 public:
  CursorProbeOpener(std::shared_ptr<WindowLog> log, std::shared_ptr<FaultPlan> faults)
      : log_(std::move(log)), files_(std::move(faults)) {}
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    // One entry per open, so a test reads from it both how many opens happened and whether each
    // was made under the busy cursor.
    log_->BusyWhileOpening.push_back(BusyCursorShown());
    return files_.Open(path, access);
  }

 private:
  std::shared_ptr<WindowLog> log_;
  FaultyOpener files_;
};

}  // namespace

// The seams are moved into FrmMain, but log_ and faults_ are shared with them, so the test still
// reads through those two what the window chose, showed, opened and wrote.
WindowTest::WindowTest() {
  WindowSeams seams;
  seams.Chooser = std::make_unique<ScriptedChooser>(log_);
  seams.Messages = std::make_unique<RecordingSink>(log_);
  seams.Files = std::make_shared<CursorProbeOpener>(log_, faults_);
  window_ = std::make_unique<FrmMain>(std::move(seams));
}

WindowTest::~WindowTest() {
  // No test may leave the busy cursor behind for the next.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

void WindowTest::ShowWindow() {
  window_->show();
  // The window must be exposed before it can be made active, and PressKey sends keys to the active
  // window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  QApplication::setActiveWindow(window_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << "row " << row;
  // An item scrolled out of sight has a rectangle outside the viewport, and a click there would
  // land on no item.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

void WindowTest::ClickTab(int mapNumber) {
  MapTabStrip* tabs = TabMaps();
  // Maps are numbered from 1 and tabs from 0, so map 2 is clicked at tab 1.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(mapNumber - 1).center());
}

void WindowTest::ChooseInCombo(int index) {
  QComboBox* combo = CboAddRemove();
  combo->setFocus();
  // The keyboard changes a drop-down list's choice as a user does, without opening it.
  // A disabled combo ignores keys, so give up after as many presses as it has items.
  for (int press = 0; press < combo->count() && combo->currentIndex() < index; ++press) {
    QTest::keyClick(combo, Qt::Key_Down);
  }
  // Example: with index 1 and the combo at 3, the first loop does nothing and this one presses Up
  // twice.
  for (int press = 0; press < combo->count() && combo->currentIndex() > index; ++press) {
    QTest::keyClick(combo, Qt::Key_Up);
  }
}

void WindowTest::Click(const char* buttonName) { QTest::mouseClick(Button(buttonName), Qt::LeftButton); }

void WindowTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QWidget* popup = QApplication::activePopupWidget();
  // An open popup, such as a drop-down list, takes the keys before the window under it.
  const QWidget* receiver = popup != nullptr ? popup : QApplication::activeWindow();
  QWindow* target = receiver != nullptr ? receiver->windowHandle() : nullptr;
  ASSERT_NE(target, nullptr) << "no window takes the keyboard";
  QTest::keyClick(target, key, modifiers);
}

QString WindowTest::FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  // Empty when no widget of the application has the focus.
  return focus != nullptr ? focus->objectName() : QString();
}

std::string WindowTest::Selected(const QListWidget* list) {
  // Asks each row's selection in order, and BuildIndexList turns those answers into the text the
  // tests compare.
  return BuildIndexList(list->count(), [list](int row) { return list->item(row)->isSelected(); });
}

// Writes into the test's temporary folder and gives back the full path, ready for a browse or a
// drop.
std::filesystem::path WindowTest::WriteSave(const std::string& name, const SaveShape& shape) {
  const auto path = dir_ / name;
  WriteBytes(path, BuildSave(shape).Bytes);
  return path;
}

}  // namespace tilewright::testing
