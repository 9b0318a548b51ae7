#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <deque>
#include <memory>
#include <ostream>

#include "support/faulty_file.h"
#include "support/temp_dir.h"
#include "window/frm_main.h"
#include "window/frm_map.h"
#include "window/map_tab_strip.h"
#include "window_model/face_checks/face_driver.h"

// Failed expectations show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }

namespace tilewright::testing {

// What the window's seams saw: the file chooser's answers, the messages, the cursor at each open.
struct WindowLog {
  std::deque<std::optional<std::filesystem::path>> NextChoices;  // the chooser's answers, in turn
  int ChooserShown = 0;
  std::vector<MessageSeen> Messages;
  std::vector<bool> BusyWhileOpening;  // the cursor as each file was opened
};

// The Qt window wired to test doubles for its dialogs, its controls at hand by their names,
// driven with real mouse and key events through Qt's test functions.
class QtFace : public FaceDriver {
 public:
  explicit QtFace(std::shared_ptr<FaultPlan> faults);
  ~QtFace() override;

  // Shows the window and waits until it is exposed and active.
  void ShowWindow();

  template <class Widget>
  Widget* Find(const char* name) const {
    auto* widget = window_->findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QWidget* Widget(Control control) const;
  QListWidget* LstApply() const { return Find<QListWidget>("lstApply"); }
  QListWidget* LstImprove() const { return Find<QListWidget>("lstImprove"); }
  QComboBox* CboAddRemove() const { return Find<QComboBox>("cboAddRemove"); }
  QLineEdit* TxtFile() const { return Find<QLineEdit>("txtFile"); }
  QLabel* LblToFrom() const { return Find<QLabel>("lblToFrom"); }
  MapTabStrip* TabMaps() const { return Find<MapTabStrip>("tabMaps"); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

  // Real input, as a user gives it, on the widgets themselves.
  void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});
  void Click(const char* buttonName);
  // A key pressed on the keyboard: it goes to an open popup first, else to the focused control.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // The object name of the control that has the keyboard focus.
  static QString FocusName();
  // The rows selected in a list, as an IndexList text.
  static std::string Selected(const QListWidget* list);

  // FaceDriver.
  void Click(Control button) override;
  void ClickRow(ListControl list, int row, RowClick how = RowClick::Plain) override;
  void ClickTab(int mapNumber) override;
  void ChooseInCombo(int index) override;
  void FocusOn(Control control) override;
  void PressKey(Key key) override;
  void AnswerDialogWith(std::optional<std::filesystem::path> file) override;
  void Drop(const std::vector<std::filesystem::path>& files) override;
  void CloseBox() override;
  std::string Title() const override;
  std::string Text(Control control) const override;
  bool Enabled(Control control) const override;
  bool Visible(Control control) const override;
  std::vector<std::string> Rows(ListControl list) const override;
  std::string Selected(ListControl list) const override;
  std::vector<std::string> Tabs() const override;
  int SelectedTab() const override;
  std::string ApplyPreview() const override;
  std::optional<Control> Focus() const override;
  bool PathBoxShowsItsEnd() const override;
  std::vector<MessageSeen> Messages() const override { return log_->Messages; }
  std::vector<bool> BusyWhileOpening() const override { return log_->BusyWhileOpening; }
  bool Ended() const override { return !window_->isVisible(); }
  const Settings& Records() const override { return window_->MapRequests(); }

  // The map window, which must have been shown.
  FrmMap* MapWindow() const;
  // Keys pressed together, named as PressKeys names them, where the keyboard goes now.
  void PressKeys(const QKeySequence& keys);
  // Where a pixel of the map's picture stands in the map window, as it is scrolled now.
  QPoint MapWindowPoint(PixelPoint inPicture) const;
  // An item of a drop-down list chosen with the mouse: the list opened, the item clicked.
  void ChooseFromList(QComboBox* list, int index);

  // The menu bar and the map window.
  void PressKeys(std::string_view keys) override;
  void SizeMapView(int width, int height) override;
  void PointAtMap(PixelPoint inPicture) override;
  void PointAwayFromMap() override;
  void WheelOnMap(int notches, PixelPoint inPicture) override;
  void PressKeysInMapWindow(std::string_view keys) override;
  void DragOnMap(PixelPoint from, PixelPoint to) override;
  void ShiftClickOnMap(PixelPoint inPicture) override;
  void ChooseOwnerLimit(int index) override;
  void ChooseRiverLimit(int index) override;
  void ClickAnyLandmass() override;
  LimitsShown MapLimits() const override;
  void CloseMapWindow() override;
  std::string MenuCaption(MenuCommand command) const override;
  bool MenuEnabled(MenuCommand command) const override;
  bool MenuChecked(MenuCommand command) const override;
  std::vector<std::string> RecentFiles() const override;
  bool DesignAreaKeepsItsSize() const override;
  bool MapWindowShown() const override;
  std::string MapWindowTitle() const override;
  std::string MapStatus() const override;
  std::string MapNotice() const override;
  PixelSize MapPictureSize() const override;
  picture::Rgb MapPixel(PixelPoint inPicture) const override;

  std::shared_ptr<FaultPlan> faults_;
  TempDir settingsDir_;  // where this window keeps the files loaded last
  std::shared_ptr<WindowLog> log_ = std::make_shared<WindowLog>();
  std::unique_ptr<FrmMain> window_;
};

}  // namespace tilewright::testing
