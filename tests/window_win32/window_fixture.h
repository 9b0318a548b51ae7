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
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_model/control.h"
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

// What the user does in the next open-file dialog: types a file name and presses Open, or
// presses Cancel. Message boxes are answered with their OK button.
struct FileDialogAnswer {
  std::optional<std::filesystem::path> TypedName;
};

// The real window, shown, its files opened through a fault plan, driven as a user drives it:
// messages to its controls as the system sends them for clicks and keys, and the dialogs it
// shows found on the screen, read and answered.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  HWND Window() const { return window_->Handle(); }
  HWND Child(Control control) const { return window_->Child(control); }

  // What the user sees.
  std::wstring Text(Control control) const;
  bool Enabled(Control control) const { return ::IsWindowEnabled(Child(control)) != FALSE; }
  bool Visible(Control control) const { return ::IsWindowVisible(Child(control)) != FALSE; }
  std::vector<std::wstring> Rows(Control list) const;
  // The selected rows of a list, as an IndexList text ("2.5.13").
  std::string Selected(Control list) const;
  std::vector<std::wstring> Tabs() const;  // empty while the strip is hidden
  int SelectedTab() const;                  // the map number of the selected tab
  std::wstring Tooltip(Control button) const;
  std::optional<Control> Focus() const;
  // Where a control stands in the window's client area, in pixels.
  RECT Placed(Control control) const;
  // The colour a control's background is painted with at a point inside it.
  COLORREF Background(Control control) const;

  // The user's input.
  void Click(Control button);
  // A click on a row of a list, with MK_SHIFT or MK_CONTROL held as `keys` say.
  void ClickRow(Control list, int row, WPARAM keys = 0);
  void ClickTab(int mapNumber);
  // The choice made with the arrow keys, as a user does without opening the list.
  void ChooseInCombo(int index);
  // A key pressed and let go where the keyboard focus is.
  void PressKey(UINT key, bool shift = false);
  // Browse..., with this file name typed into the dialog.
  void Browse(const std::filesystem::path& file);
  // A load as a file given on the command line or dropped on the window starts it.
  void Load(const std::filesystem::path& file);

  // Handles the messages waiting, as the program's loop does.
  void HandleMessages();
  // Whether the window was closed and the program told to end.
  bool Ended() const { return Window() == nullptr && quit_; }
  bool FileHeld() const { return faults_->OpenFiles > 0; }

  std::filesystem::path WriteSave(const std::string& name, const SaveShape& shape);

  TempDir dir_;
  std::shared_ptr<FaultPlan> faults_ = std::make_shared<FaultPlan>();
  std::vector<bool> busyWhileOpening_;
  std::deque<FileDialogAnswer> fileAnswers_;
  std::vector<ShownDialog> dialogs_;
  std::unique_ptr<win32::FrmMain> window_;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void AnswerDialog(HWND dialog);

  bool quit_ = false;
  UINT_PTR timer_ = 0;
};

// The pixels of the design at 15 twips a pixel, in the window's client area.
inline RECT Pixels(int left, int top, int width, int height) { return RECT{left, top, left + width, top + height}; }

}  // namespace tilewright::testing

// Failed expectations show rectangles and wide texts readably.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
void PrintTo(const RECT& rect, std::ostream* out);
