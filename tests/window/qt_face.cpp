#include "window/qt_face.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QTest>
#include <QMenuBar>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include "editing/index_list.h"
#include "window/map_limits_bar.h"
#include "window/map_view.h"
#include "window/recent_files_settings.h"
#include "window_model/control_table.h"

namespace tilewright::testing {
namespace {

bool BusyCursorShown() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

class ScriptedChooser final : public FileChooser {
 public:
  explicit ScriptedChooser(std::shared_ptr<WindowLog> log) : log_(std::move(log)) {}
  OpenDialogAnswer ChooseFile(const OpenDialogRequest& request) override {
    ++log_->ChooserShown;
    OpenDialogAnswer answer{std::nullopt, request.FilterIndex, request.Folder};
    if (log_->NextChoices.empty()) {
      ADD_FAILURE() << "an open-file dialog that the test did not expect";
      return answer;
    }
    answer.File = log_->NextChoices.front();
    log_->NextChoices.pop_front();
    return answer;
  }

 private:
  std::shared_ptr<WindowLog> log_;
};

class RecordingSink final : public MessageSink {
 public:
  explicit RecordingSink(std::shared_ptr<WindowLog> log) : log_(std::move(log)) {}
  void ShowWarning(const QString& text) override { log_->Messages.push_back({true, Utf8(text), BusyCursorShown()}); }
  void ShowInformation(const QString& text) override {
    log_->Messages.push_back({false, Utf8(text), BusyCursorShown()});
  }

 private:
  std::shared_ptr<WindowLog> log_;
};

// Notes the cursor at the moment a file is opened, then opens it as the faulty opener does.
class CursorProbeOpener final : public FileOpener {
 public:
  CursorProbeOpener(std::shared_ptr<WindowLog> log, std::shared_ptr<FaultPlan> faults)
      : log_(std::move(log)), files_(std::move(faults)) {}
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    log_->BusyWhileOpening.push_back(BusyCursorShown());
    return files_.Open(path, access);
  }

 private:
  std::shared_ptr<WindowLog> log_;
  FaultyOpener files_;
};

}  // namespace

QtFace::QtFace(std::shared_ptr<FaultPlan> faults) : faults_(std::move(faults)) {
  WindowSeams seams;
  seams.Chooser = std::make_unique<ScriptedChooser>(log_);
  seams.Messages = std::make_unique<RecordingSink>(log_);
  seams.Files = std::make_shared<CursorProbeOpener>(log_, faults_);
  seams.RecentFiles = RecentFilesIn(QString::fromStdString((settingsDir_ / "Tilewright.conf").string()));
  window_ = std::make_unique<FrmMain>(std::move(seams));
}

QtFace::~QtFace() {
  // No window may leave the busy cursor behind for the next.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

void QtFace::ShowWindow() {
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  QApplication::setActiveWindow(window_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // What the window does once it is up waits in the event loop.
  QApplication::processEvents();
}

QWidget* QtFace::Widget(Control control) const {
  return Find<QWidget>(std::string(ControlName(control)).c_str());
}

void QtFace::ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
  QListWidgetItem* item = list->item(row);
  if (item == nullptr) return;  // an empty list takes the click on no row
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

void QtFace::Click(const char* buttonName) { QTest::mouseClick(Button(buttonName), Qt::LeftButton); }

void QtFace::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const QWidget* popup = QApplication::activePopupWidget();
  const QWidget* receiver = popup != nullptr ? popup : QApplication::activeWindow();
  QWindow* target = receiver != nullptr ? receiver->windowHandle() : nullptr;
  ASSERT_NE(target, nullptr) << "no window takes the keyboard";
  QTest::keyClick(target, key, modifiers);
}

QString QtFace::FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

std::string QtFace::Selected(const QListWidget* list) {
  return BuildIndexList(list->count(), [list](int row) { return list->item(row)->isSelected(); });
}

void QtFace::Click(Control button) {
  QTest::mouseClick(Widget(button), Qt::LeftButton);
  // A dropped file and a file given at the start load from the event loop.
  QApplication::processEvents();
}

void QtFace::ClickRow(ListControl list, int row, RowClick how) {
  const Qt::KeyboardModifiers modifiers = how == RowClick::Shift  ? Qt::ShiftModifier
                                          : how == RowClick::Ctrl ? Qt::ControlModifier
                                                                  : Qt::NoModifier;
  ClickRow(list == ListControl::lstApply ? LstApply() : LstImprove(), row, modifiers);
}

void QtFace::ClickTab(int mapNumber) {
  MapTabStrip* tabs = TabMaps();
  ASSERT_TRUE(tabs->isVisible()) << "no tabs to click";
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(mapNumber - 1).center());
}

void QtFace::ChooseInCombo(int index) {
  QComboBox* combo = CboAddRemove();
  if (!combo->isEnabled()) return;  // a disabled combo takes no keys
  combo->setFocus();
  // The keyboard changes a drop-down list's choice as a user does, without opening it.
  for (int press = 0; press < combo->count() && combo->currentIndex() < index; ++press) {
    QTest::keyClick(combo, Qt::Key_Down);
  }
  for (int press = 0; press < combo->count() && combo->currentIndex() > index; ++press) {
    QTest::keyClick(combo, Qt::Key_Up);
  }
}

void QtFace::FocusOn(Control control) { Widget(control)->setFocus(Qt::MouseFocusReason); }

void QtFace::PressKey(Key key) {
  switch (key) {
    case Key::Tab: return PressKey(Qt::Key_Tab);
    case Key::ShiftTab: return PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    case Key::Escape: return PressKey(Qt::Key_Escape);
    case Key::Return: return PressKey(Qt::Key_Return);
    case Key::Space: return PressKey(Qt::Key_Space);
    case Key::Down: return PressKey(Qt::Key_Down);
    case Key::Right: return PressKey(Qt::Key_Right);
  }
}

void QtFace::AnswerDialogWith(std::optional<std::filesystem::path> file) { log_->NextChoices.push_back(std::move(file)); }

// Drags the files in over the path box through the window's platform window, as a real drag
// comes, and lets go of them there.
void QtFace::Drop(const std::vector<std::filesystem::path>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const auto& file : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  data.setUrls(urls);
  QWidget* over = TxtFile();
  const QPoint at = over->mapTo(window_.get(), over->rect().center());
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_->windowHandle(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_->windowHandle(), &drop);
  // The load waits in the event loop, so the file manager's drag ends first.
  QTest::qWait(20);
}

void QtFace::CloseBox() { window_->close(); }

std::string QtFace::Title() const { return Utf8(window_->windowTitle()); }

std::string QtFace::Text(Control control) const {
  QWidget* widget = Widget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return Utf8(label->text());
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return Utf8(box->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return Utf8(button->text());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return Utf8(combo->currentText());
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return Utf8(frame->title());
  return {};
}

bool QtFace::Enabled(Control control) const { return Widget(control)->isEnabled(); }

bool QtFace::Visible(Control control) const { return Widget(control)->isVisibleTo(window_.get()); }

std::vector<std::string> QtFace::Rows(ListControl list) const {
  const QListWidget* widget = list == ListControl::lstApply ? LstApply() : LstImprove();
  std::vector<std::string> rows;
  for (int row = 0; row < widget->count(); ++row) rows.push_back(Utf8(widget->item(row)->text()));
  return rows;
}

std::string QtFace::Selected(ListControl list) const {
  return Selected(list == ListControl::lstApply ? LstApply() : LstImprove());
}

std::vector<std::string> QtFace::Tabs() const {
  std::vector<std::string> tabs;
  const MapTabStrip* strip = TabMaps();
  if (!strip->isVisibleTo(window_.get())) return tabs;
  for (int i = 0; i < strip->count(); ++i) tabs.push_back(Utf8(strip->tabText(i)));
  return tabs;
}

int QtFace::SelectedTab() const { return TabMaps()->currentIndex() + 1; }

std::string QtFace::ApplyPreview() const {
  const QPushButton* apply = Button("cmdApply");
  EXPECT_EQ(apply->accessibleDescription(), apply->toolTip()) << "screen readers tell the same";
  return Utf8(apply->toolTip());
}

std::optional<Control> QtFace::Focus() const {
  const QWidget* focus = QApplication::focusWidget();
  for (const ControlRow& row : ControlRows()) {
    if (focus != nullptr && Widget(row.Id) == focus) return row.Id;
  }
  return std::nullopt;
}

// The caret stands after the last character, and the box has scrolled to show it there.
bool QtFace::PathBoxShowsItsEnd() const {
  QLineEdit* box = TxtFile();
  box->repaint();
  const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return box->cursorPosition() == box->text().size() &&
         box->contentsRect().contains(QPoint(caret.left(), caret.center().y()));
}

std::unique_ptr<FaceDriver> StartFace(std::shared_ptr<FaultPlan> faults, std::optional<std::filesystem::path> file) {
  auto face = std::make_unique<QtFace>(std::move(faults));
  if (file) face->window_->LoadWhenShown(*file);
  face->ShowWindow();
  return face;
}


// The menu bar and the map window.

namespace {

// "Ctrl+Shift+Z", "Alt+E", "U", "1", "F1", "Escape", "Plus", "Minus".
QKeySequence KeysNamed(std::string_view keys) {
  std::string names(keys);
  for (const auto& [name, key] : {std::pair<std::string_view, std::string_view>{"Plus", "+"}, {"Minus", "-"}}) {
    const std::size_t at = names.rfind(name);
    if (at != std::string::npos && at + name.size() == names.size()) names.replace(at, name.size(), key);
  }
  const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(names), QKeySequence::PortableText);
  EXPECT_EQ(sequence.count(), 1) << keys;
  return sequence;
}

}  // namespace

void QtFace::PressKeys(const QKeySequence& keys) {
  if (keys.isEmpty()) return;
  const QKeyCombination combination = keys[0];
  PressKey(combination.key(), combination.keyboardModifiers());
  // A menu's command, and the window it shows or hides, settle in the event loop.
  QApplication::processEvents();
}

void QtFace::PressKeys(std::string_view keys) { PressKeys(KeysNamed(keys)); }

FrmMap* QtFace::MapWindow() const {
  FrmMap* map = window_->MapWindow();
  EXPECT_NE(map, nullptr) << "the map window was never shown";
  return map;
}

void QtFace::SizeMapView(int width, int height) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  const QSize wanted(width, height);
  map->resize(map->size() + wanted - map->View()->viewport()->size());
  EXPECT_TRUE(QTest::qWaitFor([&] { return map->View()->viewport()->size() == wanted; }, 2000))
      << "the map's part is " << map->View()->viewport()->width() << " x " << map->View()->viewport()->height();
}

void QtFace::PointAtMap(PixelPoint inPicture) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  QTest::mouseMove(map->windowHandle(), MapWindowPoint(inPicture));
}

void QtFace::PointAwayFromMap() {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  // Onto the status line, below the map's part.
  QTest::mouseMove(map->windowHandle(), map->Status()->mapTo(map, map->Status()->rect().center()));
}

// The wheel's notches come through the map window's platform window, at the point under the
// pointer, as the system delivers them.
void QtFace::WheelOnMap(int notches, PixelPoint inPicture) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  const QPoint at = MapWindowPoint(inPicture);
  QTest::mouseMove(map->windowHandle(), at);
  QWheelEvent wheel(at, map->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(map->windowHandle(), &wheel);
  QApplication::processEvents();
}

void QtFace::PressKeysInMapWindow(std::string_view keys) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  ASSERT_TRUE(map->isVisible()) << "keys for a hidden map window";
  QApplication::setActiveWindow(map);
  ASSERT_TRUE(QTest::qWaitForWindowActive(map));
  PressKeys(keys);
}

void QtFace::CloseMapWindow() {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  // As the close box does: the system asks the window to close.
  map->windowHandle()->close();
  QApplication::processEvents();
}

std::string QtFace::MenuCaption(MenuCommand command) const { return Utf8(window_->MenuAction(command)->text()); }

bool QtFace::MenuEnabled(MenuCommand command) const { return window_->MenuAction(command)->isEnabled(); }

bool QtFace::MenuChecked(MenuCommand command) const { return window_->MenuAction(command)->isChecked(); }

std::vector<std::string> QtFace::RecentFiles() const {
  std::vector<std::string> entries;
  for (const QAction* entry : window_->RecentFileActions()) {
    if (entry->isVisible()) entries.push_back(Utf8(entry->text()));
  }
  return entries;
}

// The design's part keeps its fixed size; the menu bar lies above it, and the window is as large
// as both; every control is in the design's part.
bool QtFace::DesignAreaKeepsItsSize() const {
  const QWidget* design = window_->DesignArea();
  const QWidget* bar = window_->MenuBar();
  const bool fixed = design->minimumSize() == design->maximumSize() && design->size() == design->minimumSize();
  const bool above = bar->isVisible() && bar->geometry().bottom() < design->geometry().top();
  const bool windowFits = window_->size() == QSize(design->width(), bar->height() + design->height());
  bool controlsInside = true;
  for (const ControlRow& row : ControlRows()) controlsInside = controlsInside && design->isAncestorOf(Widget(row.Id));
  return fixed && above && windowFits && controlsInside;
}

bool QtFace::MapWindowShown() const { return window_->MapWindow() != nullptr && window_->MapWindow()->isVisible(); }

std::string QtFace::MapWindowTitle() const {
  const FrmMap* map = MapWindow();
  return map != nullptr ? Utf8(map->windowTitle()) : std::string();
}

std::string QtFace::MapStatus() const {
  const FrmMap* map = MapWindow();
  return map != nullptr ? Utf8(map->Status()->text()) : std::string();
}

std::string QtFace::MapNotice() const {
  const FrmMap* map = MapWindow();
  if (map == nullptr || !map->Notice()->isVisible()) return {};
  return Utf8(map->Notice()->text());
}

PixelSize QtFace::MapPictureSize() const {
  const FrmMap* map = MapWindow();
  if (map == nullptr) return {};
  const QSize size = map->View()->PictureSize();
  return {size.width(), size.height()};
}

// Drawn as the window draws itself on the screen, at the point where that pixel of the picture
// stands now, as it is scrolled.
picture::Rgb QtFace::MapPixel(PixelPoint inPicture) const {
  FrmMap* map = MapWindow();
  if (map == nullptr) return {};
  QApplication::processEvents();
  const QPoint at = MapWindowPoint(inPicture);
  const QColor colour = map->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

// Pressed, moved by way of the middle and let go through the map window's platform window, as the
// system delivers the mouse.
void QtFace::DragOnMap(PixelPoint from, PixelPoint to) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  const QPoint start = MapWindowPoint(from);
  const QPoint end = MapWindowPoint(to);
  QTest::mousePress(map->windowHandle(), Qt::LeftButton, {}, start);
  QTest::mouseMove(map->windowHandle(), (start + end) / 2);
  QTest::mouseMove(map->windowHandle(), end);
  QTest::mouseRelease(map->windowHandle(), Qt::LeftButton, {}, end);
  QApplication::processEvents();
}

void QtFace::ShiftClickOnMap(PixelPoint inPicture) {
  FrmMap* map = MapWindow();
  if (map == nullptr) return;
  QTest::mouseClick(map->windowHandle(), Qt::LeftButton, Qt::ShiftModifier, MapWindowPoint(inPicture));
  QApplication::processEvents();
}

// A click near its left end opens the list; the pointer goes over to the item and a click picks
// it, as the list closes. (An open list takes no click where the pointer has not moved from the
// one that opened it: a button let go there is the end of that click.)
void QtFace::ChooseFromList(QComboBox* list, int index) {
  if (list == nullptr) return;
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->height() / 2, list->height() / 2));
  QAbstractItemView* items = list->view();
  if (!items->isVisible()) return;  // a disabled list does not open
  ASSERT_TRUE(QTest::qWaitForWindowExposed(items->window()));
  const QModelIndex item = items->model()->index(index, list->modelColumn(), items->rootIndex());
  ASSERT_TRUE(item.isValid()) << "no item " << index;
  items->scrollTo(item);
  const QPoint at = items->visualRect(item).center();
  QTest::mouseMove(items->viewport(), at);
  QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(QTest::qWaitFor([items] { return !items->isVisible(); }, 2000)) << "the list stayed open";
  QApplication::processEvents();
}

void QtFace::ChooseOwnerLimit(int index) {
  if (FrmMap* map = MapWindow()) ChooseFromList(map->Limits()->OwnerList(), index);
}

void QtFace::ChooseRiverLimit(int index) {
  if (FrmMap* map = MapWindow()) ChooseFromList(map->Limits()->RiverList(), index);
}

void QtFace::ClickAnyLandmass() {
  if (FrmMap* map = MapWindow()) QTest::mouseClick(map->Limits()->AnyLandmass(), Qt::LeftButton);
  QApplication::processEvents();
}

// Read back from the bar's controls as they stand.
LimitsShown QtFace::MapLimits() const {
  const FrmMap* map = MapWindow();
  if (map == nullptr) return {};
  const MapLimitsBar* bar = map->Limits();
  return {bar->OwnerList()->currentIndex(), bar->RiverList()->currentIndex(), Utf8(bar->Landmasses()->text()),
          Utf8(bar->Area()->text()),
          bar->OwnerList()->isEnabled() && bar->RiverList()->isEnabled() && bar->AnyLandmass()->isEnabled()};
}

QPoint QtFace::MapWindowPoint(PixelPoint inPicture) const {
  const FrmMap* map = MapWindow();
  return map->View()->viewport()->mapTo(map, map->View()->InViewport(inPicture));
}

}  // namespace tilewright::testing
