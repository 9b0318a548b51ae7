#pragma once

#include <windows.h>
// After windows.h, which they build on: the controls' messages.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/faulty_file.h"
#include "window_win32/key_chords.h"
#include "window_win32/settings_key.h"
#include "window_model/control.h"
#include "window_model/face_checks/face_driver.h"
#include "window_win32/frm_main.h"

namespace tilewright::testing {

// A dialog the window showed, as the user saw it: a message box, or the open-file dialog.
struct ShownDialog {
  std::wstring Caption;
  bool BusyCursor = false;  // the cursor when it came up
  // A message box.
  std::wstring Text;
  HICON Icon = nullptr;
  std::vector<std::wstring> Buttons;
  // The open-file dialog.
  bool FileDialog = false;
  std::vector<std::wstring> Filters;  // the list of file types, as shown
  std::wstring Filter;                // the one shown
  std::wstring FileName;              // the file name it opened with
};

// The real Win32 window, shown, its files opened through a fault plan, driven as a user drives
// it: messages to its controls as the system sends them for clicks and keys, and the dialogs it
// shows found on the screen, read and answered (the open-file dialog by typing a file name into
// it and pressing Open or Cancel, message boxes with their OK button).
class Win32Face : public FaceDriver {
 public:
  // The files loaded last are kept under `settings`, a key of the test's own; a new one when
  // none is given.
  explicit Win32Face(std::shared_ptr<FaultPlan> faults, std::optional<std::filesystem::path> file = std::nullopt,
                     std::shared_ptr<SettingsKey> settings = nullptr);
  ~Win32Face() override;

  HWND Window() const { return window_->Handle(); }
  HWND Child(Control control) const { return window_->Child(control); }

  // What the user sees, as the system gives it.
  std::wstring WideText(Control control) const;
  std::vector<std::wstring> WideRows(ListControl list) const;
  std::vector<std::wstring> WideTabs() const;
  std::wstring Tooltip(Control button) const;
  // Where a control stands in the window's client area, in pixels.
  RECT Placed(Control control) const;
  // The colour a control's background is painted with at a point inside it.
  COLORREF Background(Control control) const;

  // A key pressed and let go where the keyboard focus is.
  void PressKey(UINT key, bool shift = false);
  // Handles the messages waiting, as the program's loop does.
  void HandleMessages();

  // FaceDriver.
  void Click(Control button) override;
  void ClickRow(ListControl list, int row, RowClick how = RowClick::Plain) override;
  void ClickTab(int mapNumber) override;
  void ChooseInCombo(int index) override;
  void FocusOn(Control control) override;
  void PressKey(Key key) override;
  void AnswerDialogWith(std::optional<std::filesystem::path> file) override { fileAnswers_.push_back(std::move(file)); }
  void Drop(const std::vector<std::filesystem::path>& files) override;
  void CloseBox() override;
  std::string Title() const override;
  std::string Text(Control control) const override;
  bool Enabled(Control control) const override { return ::IsWindowEnabled(Child(control)) != FALSE; }
  bool Visible(Control control) const override { return ::IsWindowVisible(Child(control)) != FALSE; }
  std::vector<std::string> Rows(ListControl list) const override;
  std::string Selected(ListControl list) const override;
  std::vector<std::string> Tabs() const override;
  int SelectedTab() const override;
  std::string ApplyPreview() const override;
  std::optional<Control> Focus() const override;
  bool PathBoxShowsItsEnd() const override;
  std::vector<MessageSeen> Messages() const override;
  std::vector<bool> BusyWhileOpening() const override { return busyWhileOpening_; }
  bool Ended() const override { return Window() == nullptr && quit_; }
  const Settings& Records() const override { return window_->MapRequests(); }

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

  // The map window's parts, null until it was first shown.
  HWND MapWindow() const;
  HWND MapView() const;
  // The pixel of the picture at the map part's top-left corner, and where a pixel of the
  // picture stands in the map part.
  PixelPoint MapScrolled() const;
  POINT InMapView(PixelPoint inPicture) const;

  std::shared_ptr<FaultPlan> faults_;
  std::shared_ptr<SettingsKey> settings_;
  std::vector<bool> busyWhileOpening_;
  std::deque<std::optional<std::filesystem::path>> fileAnswers_;
  std::vector<ShownDialog> dialogs_;
  std::unique_ptr<win32::FrmMain> window_;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void AnswerDialog(HWND dialog);

  bool quit_ = false;
  void PressNextMenuKey();
  void ChooseFromList(HWND list, int index);
  // Keys pressed while a menu is to be open, kept until it is up.
  std::deque<KeyChord> menuKeys_;
  HMENU openMenu_ = nullptr;  // the menu the keys kept so far will leave open
  UINT_PTR timer_ = 0;
};

// A window's text, a title or a control's, as the system gives it.
std::wstring WindowText(HWND window);

// The pixels of the design at 15 twips a pixel, in the window's client area.
inline RECT Pixels(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

}  // namespace tilewright::testing

// Failed expectations show rectangles readably.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
void PrintTo(const RECT& rect, std::ostream* out);
