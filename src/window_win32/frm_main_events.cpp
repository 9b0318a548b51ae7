// The window procedure: every message the window gets, handed to one named handler, and the
// user's actions handed on to the window model as they come.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <vector>

#include "window_win32/frm_main.h"

namespace tilewright::win32 {
namespace {

std::vector<int> SelectedRows(HWND list) {
  const auto count = ::SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  std::vector<int> rows(count > 0 ? static_cast<std::size_t>(count) : 0);
  if (!rows.empty()) {
    ::SendMessageW(list, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
  }
  return rows;
}

}  // namespace

LRESULT CALLBACK FrmMain::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FrmMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_.Reset(window);
  }
  auto* self = reinterpret_cast<FrmMain*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_.Forget();
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  return self->HandleMessage(window, message, wParam, lParam);
}

// `window` is this window's handle, also while it is being destroyed, when Handle() is null.
LRESULT FrmMain::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      if (const std::optional<LRESULT> brush = OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return *brush;
      }
      break;
    case WM_ACTIVATE:
      // Activated while minimized: the focus waits until the window is restored.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) != 0) break;
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS:
      OnActivate(true);
      return 0;
    case WM_SETCURSOR:
      if (OnSetCursor()) return TRUE;
      break;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_APP:
      // Up and drawn: the tooltip is made now, so the start does not wait for it.
      tooltip_.Create(Handle(), Child(Control::cmdApply));
      model_.OnShown();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void FrmMain::OnCommand(int id, int code, HWND control) {
  // Esc, from anywhere in the window: the dialog manager sends IDCANCEL.
  if (id == IDCANCEL && control == nullptr) {
    model_.OnCancel();
    return;
  }
  if (control == nullptr && OnMenuCommand(id)) return;
  const std::optional<Control> from = ControlOfWindow(control);
  if (!from) return;  // Enter on a control that is no button: IDOK, which names no control
  switch (*from) {
    case Control::cboAddRemove:
      if (code == CBN_SELCHANGE) model_.OnAddRemoveChanged(static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0)));
      return;
    case Control::lstApply:
    case Control::lstImprove:
      if (code == LBN_SELCHANGE) {
        const ListControl list = *from == Control::lstApply ? ListControl::lstApply : ListControl::lstImprove;
        model_.OnListSelectionChanged(list, SelectedRows(control));
      }
      return;
    default:
      break;
  }
  if (code == BN_CLICKED && RowOf(*from).Kind == ControlKind::Button) model_.OnClicked(*from);
}

// A menu's item or its shortcut.
bool FrmMain::OnMenuCommand(int id) {
  if (const std::optional<MenuCommand> command = MenuBar::CommandOf(id)) {
    // The map window is made the first time it is asked for, before the model shows it.
    if (*command == MenuCommand::Map) mapWindow_.Create();
    model_.OnMenuChosen(*command);
    return true;
  }
  if (const std::optional<std::size_t> entry = menuBar_.RecentFileOf(id)) {
    model_.OnRecentFileChosen(*entry);
    return true;
  }
  return false;
}

void FrmMain::OnNotify(const NMHDR& header) {
  if (ControlOfWindow(header.hwndFrom) == Control::tabMaps && header.code == TCN_SELCHANGE) {
    model_.OnTabChanged(static_cast<int>(::SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
  }
}

// The fields are painted in the colour the model gave them, their text in the system's grey while
// they are disabled; the other controls as any window paints them.
std::optional<LRESULT> FrmMain::OnControlColour(HDC dc, HWND control) {
  const std::optional<Control> field = ControlOfWindow(control);
  if (!field) return std::nullopt;
  const ControlKind kind = RowOf(*field).Kind;
  if (kind != ControlKind::PathBox && kind != ControlKind::DropDown && kind != ControlKind::List) return std::nullopt;
  const int colour =
      fieldColours_[static_cast<std::size_t>(*field)] == FieldColour::WindowBackground ? COLOR_WINDOW : COLOR_BTNFACE;
  ::SetBkColor(dc, ::GetSysColor(colour));
  ::SetTextColor(dc, ::GetSysColor(::IsWindowEnabled(control) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  return reinterpret_cast<LRESULT>(::GetSysColorBrush(colour));
}

// The window stops or starts being the active one: where the focus goes back is the model's rule.
void FrmMain::OnActivate(bool active) {
  if (active) {
    model_.OnActivated();
  } else {
    model_.OnDeactivated();
  }
}

// The busy cursor covers the whole window while a load runs.
bool FrmMain::OnSetCursor() {
  if (!busy_) return false;
  ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

// Moved to a monitor of another density: the same design at that density, where the system
// suggests the window now stands.
void FrmMain::OnDpiChanged(UINT dpi, const RECT& suggested) {
  ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut(dpi);
}

void FrmMain::OnDropFiles(HDROP handle) {
  const UniqueDrop drop(handle);
  const UINT count = ::DragQueryFileW(drop.Get(), 0xFFFFFFFF, nullptr, 0);
  std::vector<std::filesystem::path> files;
  for (UINT i = 0; i < count; ++i) {
    std::wstring name(static_cast<std::size_t>(::DragQueryFileW(drop.Get(), i, nullptr, 0)) + 1, L'\0');
    name.resize(::DragQueryFileW(drop.Get(), i, name.data(), static_cast<UINT>(name.size())));
    files.emplace_back(name);
  }
  model_.OnFilesDropped(files);
}

// Closed by the close box, Cancel, Esc or OK: the program ends, and lets go of the file.
void FrmMain::OnDestroy() {
  model_.OnClosed();
  ::PostQuitMessage(0);
}

std::optional<Control> FrmMain::ControlOfWindow(HWND child) const {
  if (child == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i] == child) return static_cast<Control>(i);
  }
  return std::nullopt;
}

}  // namespace tilewright::win32
