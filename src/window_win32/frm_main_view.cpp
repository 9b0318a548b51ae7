// What the model tells the window to show. Nothing the program shows may come back as the
// user's action, and nothing does: the messages used here (CB_SETCURSEL, LB_SETSEL,
// TCM_SETCURSEL, ...) are the ones after which the controls send no notification, which they
// send for the user's changes alone.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "window_model/control_table.h"
#include "window_win32/frm_main.h"
#include "window_win32/message_box.h"
#include "window_win32/open_file_dialog.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {

void FrmMain::SetText(TextControl control, std::string_view text) {
  const HWND child = Child(ControlOf(control));
  const std::wstring wide = Wide(text);
  ::SetWindowTextW(child, wide.c_str());
  // A long path shows its end, with the file's name: the caret at the end scrolls it there.
  if (RowOf(ControlOf(control)).Kind == ControlKind::PathBox) {
    ::SendMessageW(child, EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
    ::SendMessageW(child, EM_SCROLLCARET, 0, 0);
  }
}

void FrmMain::SetEnabled(Control control, bool enabled) {
  ::EnableWindow(Child(control), enabled ? TRUE : FALSE);
}

void FrmMain::SetFieldColour(Control control, FieldColour colour) {
  fieldColours_[static_cast<std::size_t>(control)] = colour;
  ::InvalidateRect(Child(control), nullptr, TRUE);
}

void FrmMain::SetComboChoice(int index) {
  ::SendMessageW(Child(Control::cboAddRemove), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void FrmMain::SetRows(ListControl list, const std::vector<std::string>& rows) {
  const HWND box = Child(ControlOf(list));
  ::SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(box, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : rows) ::SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(row).c_str()));
  ::SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(box, nullptr, TRUE);
}

void FrmMain::SetSelectedRows(ListControl list, const std::vector<int>& rows) {
  const HWND box = Child(ControlOf(list));
  const auto count = static_cast<int>(::SendMessageW(box, LB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    const bool selected = std::find(rows.begin(), rows.end(), row) != rows.end();
    ::SendMessageW(box, LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(row));
  }
}

void FrmMain::ShowMapTabs(const std::vector<std::string>& captions, int tabWidthTwips) {
  const HWND strip = Child(Control::tabMaps);
  ::ShowWindow(strip, SW_HIDE);
  ::SendMessageW(strip, TCM_DELETEALLITEMS, 0, 0);
  tabWidthTwips_ = 0;
  if (captions.empty()) return;
  tabWidthTwips_ = tabWidthTwips;
  SizeMapTabs();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    std::wstring caption = Wide(captions[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    ::SendMessageW(strip, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  ::SendMessageW(strip, TCM_SETCURSEL, 0, 0);
  ::ShowWindow(strip, SW_SHOW);
}

void FrmMain::SetApplyPreview(std::string_view text) { tooltip_.SetText(Wide(text)); }

void FrmMain::SetMenuCommand(MenuCommand command, std::string_view caption, bool enabled) {
  menuBar_.SetCommand(command, caption, enabled);
}

void FrmMain::SetMenuChecked(MenuCommand command, bool checked) { menuBar_.SetChecked(command, checked); }

void FrmMain::SetRecentFiles(const std::vector<std::string>& captions) { menuBar_.SetRecentFiles(captions); }

void FrmMain::SetBusy(bool busy) {
  busy_ = busy;
  ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

std::optional<Control> FrmMain::FocusedControl() const { return ControlOfWindow(::GetFocus()); }

// Before the window is shown, or while another window is active, the model keeps the focus for
// the window's next activation.
void FrmMain::SetFocus(Control control) {
  if (::IsWindowVisible(Handle()) && ::GetActiveWindow() == Handle()) ::SetFocus(Child(control));
}

OpenDialogAnswer FrmMain::ChooseFile(const OpenDialogRequest& request) { return ShowOpenFileDialog(Handle(), request); }

void FrmMain::ShowWarning(std::string_view text) { ShowMessageBox(Handle(), text, MessageKind::Warning); }

void FrmMain::ShowInformation(std::string_view text) { ShowMessageBox(Handle(), text, MessageKind::Information); }

void FrmMain::Close() { ::DestroyWindow(Handle()); }

}  // namespace tilewright::win32
