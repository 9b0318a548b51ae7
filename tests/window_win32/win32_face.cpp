/*
 * A test driver that builds the Win32 main window and plays a user against it by posting input
 * messages, then pumping them with HandleMessages until the queue is empty. The constructor gives
 * the window a file opener that notes the cursor, and a registry store of recent files under a
 * test key. Dialogs and menus run their own modal loops, so a 20 ms thread timer, OnTimer, reaches
 * the face through the file-wide current pointer. It answers those dialogs and menus from queued
 * answers and keys, and records each dialog in dialogs_ for Messages to report. The read helpers
 * query controls with Win32 messages and turn wide text into UTF-8.
 */
#include "window_win32/win32_face.h"

#include <commdlg.h>
#include <dlgs.h>
// After windows.h, from the header: the shell's description of dropped files.
#include <shlobj.h>

#include <cstring>
#include <ostream>

#include "window_model/control_table.h"
#include "window_win32/message_loop.h"
#include "window_win32/registry_recent_files.h"
#include "window_win32/wide_text.h"

// Declared outside the namespace, so argument-dependent lookup for the global RECT finds this
// printer. A failed comparison then shows left, top, width and height: a rect with right 540 and
// bottom 330 prints {40, 30, 500 x 300}.
void PrintTo(const RECT& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << (rect.right - rect.left) << " x " << (rect.bottom - rect.top)
       << "}";
}

namespace tilewright::testing {
namespace {

// OnTimer receives no context argument, so it finds the face through this pointer. The constructor
// sets it and the destructor clears it, and while it is null the timer does nothing.
Win32Face* current = nullptr;

// Whether a menu runs its loop on this thread.
bool InMenu() {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  // GetGUIThreadInfo fails unless cbSize is set, and a failure counts as no menu.
  return ::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE) != 0;
}

// LoadCursorW with no instance returns the shared system cursor, so comparing handles tells
// whether the wait cursor is up.
bool BusyCursorShown() { return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT); }

// Notes the cursor at the moment a file is opened, then opens it as the fault plan says.
class CursorProbeOpener final : public FileOpener {
 public:
  // seen_ refers to the caller's vector and gets one entry for each Open call, in call order.
  CursorProbeOpener(std::vector<bool>& seen, std::shared_ptr<FaultPlan> faults) : seen_(seen), files_(std::move(faults)) {}
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    // Recorded before the file is opened, so the entry shows the cursor that the user sees while
    // the open is under way.
    seen_.push_back(BusyCursorShown());
    return files_.Open(path, access);
  }

 private:
  std::vector<bool>& seen_;
  FaultyOpener files_;
};

std::wstring ClassOf(HWND window) {
  // 64 characters hold every class name compared here; a longer name is cut short and matches none
  // of them.
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// EnumChildWindows visits every descendant, not only direct children, and the callback returns
// TRUE to keep the walk going.
std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

// The dialog of this thread that takes the user's input now: shown and not disabled by another.
HWND ActiveDialog() {
  HWND found = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        // "#32770" is the system dialog class, shared by message boxes and the open-file dialog. A
        // dialog disabled by a nested modal dialog is skipped, so the innermost one is answered.
        if (ClassOf(window) == L"#32770" && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
          *reinterpret_cast<HWND*>(result) = window;
          // FALSE stops the enumeration at the first match.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring ComboItem(HWND combo, WPARAM index) {
  // One extra character for the terminating null; the resize keeps only the count copied. For an
  // item of 9 characters the buffer has 10, and CB_GETLBTEXT returns 9.
  std::wstring item(static_cast<std::size_t>(::SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
  item.resize(static_cast<std::size_t>(::SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()))));
  return item;
}

// The file name field of the open-file dialog: a combo box in newer dialogs, an edit in older.
HWND FileNameField(HWND dialog) {
  // cmb13 and edt1 are the standard control ids from dlgs.h; the combo wins only when it is
  // present and visible.
  if (const HWND combo = ::GetDlgItem(dialog, cmb13); combo != nullptr && ::IsWindowVisible(combo)) return combo;
  return ::GetDlgItem(dialog, edt1);
}

}  // namespace

std::wstring WindowText(HWND window) {
  // Same pattern as ComboItem: room for the null, then trimmed to the length copied.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

Win32Face::Win32Face(std::shared_ptr<FaultPlan> faults, std::optional<std::filesystem::path> file,
                     std::shared_ptr<SettingsKey> settings)
    : faults_(std::move(faults)), settings_(settings ? std::move(settings) : std::make_shared<SettingsKey>()) {
  // A message left from a window of an earlier test in this thread must not end this one.
  MSG left{};
  while (::PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
  }
  // Set before the timer starts and before the window is shown, so a dialog raised by the load in
  // Show is already answered.
  current = this;
  // A thread timer with a callback is dispatched by any message loop, including a modal dialog's
  // or menu's, which is how those loops get answered at all.
  timer_ = ::SetTimer(nullptr, 0, 20, &Win32Face::OnTimer);
  window_ = std::make_unique<win32::FrmMain>(
      ModelServices{std::make_shared<CursorProbeOpener>(busyWhileOpening_, faults_),
                    win32::RegistryRecentFiles(HKEY_CURRENT_USER, settings_->Path()), "1.0.0"});
  // The file must be named before Show so the window loads it as it appears.
  if (file) window_->LoadWhenShown(*file);
  window_->Show(SW_SHOWNORMAL);
  ::SetForegroundWindow(Window());
  HandleMessages();
}

Win32Face::~Win32Face() {
  // Checked while the window still exists, before anything is torn down.
  EXPECT_FALSE(BusyCursorShown()) << "no test may leave the busy cursor behind";
  // The window goes first, while the timer can still answer any dialog raised as it closes.
  window_.reset();
  ::KillTimer(nullptr, timer_);
  current = nullptr;
  // Messages posted during teardown are dropped so they cannot reach the next test's window.
  MSG left{};
  while (::PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
  }
}

void CALLBACK Win32Face::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (current == nullptr) return;
  // Every tick answers at most one dialog, the one found by ActiveDialog.
  if (const HWND dialog = ActiveDialog()) current->AnswerDialog(dialog);
  // A menu up and waiting gets the next key kept for it; with none left, it waits for keys no
  // test will give, and is closed, as a user gives up on it.
  if (InMenu() && HIWORD(::GetQueueStatus(QS_KEY | QS_POSTMESSAGE)) == 0) {
    if (current->menuKeys_.empty()) {
      ::EndMenu();
    } else {
      current->PressNextMenuKey();
    }
  }
}

// Reads the dialog as the user sees it, then answers it: the actions are posted, as clicks are,
// so the dialog carries them out in its own loop.
void Win32Face::AnswerDialog(HWND dialog) {
  ShownDialog shown;
  shown.Caption = WindowText(dialog);
  shown.BusyCursor = BusyCursorShown();
  // A dialog is taken as an open-file dialog when it has the file-types combo cmb1 and a file name
  // field.
  if (const HWND types = ::GetDlgItem(dialog, cmb1); types != nullptr && FileNameField(dialog) != nullptr) {
    shown.FileDialog = true;
    const auto count = ::SendMessageW(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) shown.Filters.push_back(ComboItem(types, static_cast<WPARAM>(i)));
    shown.Filter = ComboItem(types, static_cast<WPARAM>(::SendMessageW(types, CB_GETCURSEL, 0, 0)));
    shown.FileName = WindowText(FileNameField(dialog));
    // Recorded before answering, so a test sees the filter and file name as first shown.
    dialogs_.push_back(shown);
    std::optional<std::filesystem::path> typed;
    // Answers are used front first, one for each file dialog; when none is left the test fails and
    // the dialog is cancelled.
    if (!fileAnswers_.empty()) {
      typed = fileAnswers_.front();
      fileAnswers_.pop_front();
    } else {
      ADD_FAILURE() << "an open-file dialog that the test did not expect";
    }
    // The path is typed into the field, then OK is posted; with no path, Cancel is posted.
    if (typed) ::SetWindowTextW(FileNameField(dialog), typed->wstring().c_str());
    ::PostMessageW(::GetDlgItem(dialog, typed ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
    return;
  }
  // Any other dialog is read as a message box: its icon, its longest static text as the message,
  // and its visible buttons in child order.
  HWND ok = nullptr;
  for (const HWND child : ChildrenOf(dialog)) {
    const std::wstring kind = ClassOf(child);
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
    if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
      shown.Icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
    } else if (kind == L"Static" && WindowText(child).size() > shown.Text.size()) {
      shown.Text = WindowText(child);
    } else if (kind == L"Button" && ::IsWindowVisible(child)) {
      shown.Buttons.push_back(WindowText(child));
      if (::GetDlgCtrlID(child) == IDOK) ok = child;
    }
  }
  dialogs_.push_back(shown);
  ::PostMessageW(ok != nullptr ? ok : dialog, ok != nullptr ? BM_CLICK : WM_CLOSE, 0, 0);
}

std::wstring Win32Face::WideText(Control control) const { return WindowText(Child(control)); }

std::string Win32Face::Text(Control control) const { return win32::Utf8(WideText(control)); }

std::string Win32Face::Title() const { return win32::Utf8(WindowText(Window())); }

std::vector<std::wstring> Win32Face::WideRows(ListControl control) const {
  const Control list = ControlOf(control);
  std::vector<std::wstring> rows;
  const auto count = ::SendMessageW(Child(list), LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // Length plus one for the null, then trimmed, as in ComboItem.
    std::wstring row(static_cast<std::size_t>(::SendMessageW(Child(list), LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1,
                     L'\0');
    row.resize(static_cast<std::size_t>(
        ::SendMessageW(Child(list), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row.data()))));
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Win32Face::Rows(ListControl list) const {
  std::vector<std::string> rows;
  for (const std::wstring& row : WideRows(list)) rows.push_back(win32::Utf8(row));
  return rows;
}

// Joins the indices of the selected rows in ascending order with '.': rows 13 and 2 selected give
// "2.13", none gives "". LB_GETSEL returns LB_ERR, a negative value, on error, and such rows are
// skipped too.
std::string Win32Face::Selected(ListControl control) const {
  const Control list = ControlOf(control);
  std::string text;
  const auto count = ::SendMessageW(Child(list), LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    if (::SendMessageW(Child(list), LB_GETSEL, static_cast<WPARAM>(i), 0) <= 0) continue;
    if (!text.empty()) text += '.';
    text += std::to_string(i);
  }
  return text;
}

std::vector<std::string> Win32Face::Tabs() const {
  std::vector<std::string> tabs;
  for (const std::wstring& tab : WideTabs()) tabs.push_back(win32::Utf8(tab));
  return tabs;
}

std::vector<std::wstring> Win32Face::WideTabs() const {
  std::vector<std::wstring> tabs;
  // A hidden strip counts as no tabs, so one map gives an empty list.
  if (!Visible(Control::tabMaps)) return tabs;
  const auto count = ::SendMessageW(Child(Control::tabMaps), TCM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // Captions longer than 63 characters are cut short.
    wchar_t caption[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = 64;
    ::SendMessageW(Child(Control::tabMaps), TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    tabs.emplace_back(caption);
  }
  return tabs;
}

int Win32Face::SelectedTab() const {
  // One-based: TCM_GETCURSEL returns -1 with no tab selected, which gives 0.
  return static_cast<int>(::SendMessageW(Child(Control::tabMaps), TCM_GETCURSEL, 0, 0)) + 1;
}

std::wstring Win32Face::Tooltip(Control button) const {
  HWND tooltip = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        // Takes the first tooltip window of the thread and reads the button's tool from it.
        if (ClassOf(window) != TOOLTIPS_CLASSW) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&tooltip));
  if (tooltip == nullptr) return L"(no tooltip)";
  wchar_t text[1024] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = Window();
  // The tool is looked up by owner window and the button's handle as its id.
  tool.uId = reinterpret_cast<UINT_PTR>(Child(button));
  tool.lpszText = text;
  ::SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  return text;
}

std::string Win32Face::ApplyPreview() const { return win32::Utf8(Tooltip(Control::cmdApply)); }

std::optional<Control> Win32Face::Focus() const {
  const HWND focus = ::GetFocus();
  // A focus in a window that is no control, such as the map window, gives nullopt.
  for (const ControlRow& row : ControlRows()) {
    if (focus != nullptr && Child(row.Id) == focus) return row.Id;
  }
  return std::nullopt;
}

// The last character of the path lies inside the box: it has scrolled to show the file's name.
bool Win32Face::PathBoxShowsItsEnd() const {
  const HWND box = Child(Control::txtFile);
  const auto length = ::GetWindowTextLengthW(box);
  if (length == 0) return true;
  // EM_POSFROMCHAR packs the x position in the low word.
  const LRESULT at = ::SendMessageW(box, EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
  // Read as a signed short because a character scrolled off the left edge has a negative x.
  const auto x = static_cast<short>(LOWORD(at));
  RECT client{};
  ::GetClientRect(box, &client);
  return x >= 0 && x < client.right;
}

std::vector<MessageSeen> Win32Face::Messages() const {
  std::vector<MessageSeen> messages;
  for (const ShownDialog& dialog : dialogs_) {
    if (dialog.FileDialog) continue;
    // File dialogs are left out. A warning is recognised by comparing with the shared system
    // warning icon.
    messages.push_back({dialog.Icon == ::LoadIconW(nullptr, IDI_WARNING), win32::Utf8(dialog.Text), dialog.BusyCursor});
  }
  return messages;
}

RECT Win32Face::Placed(Control control) const {
  RECT rect{};
  ::GetWindowRect(Child(control), &rect);
  ::MapWindowPoints(HWND_DESKTOP, Window(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Both windows are updated first so any pending paint is finished before the pixel is read.
COLORREF Win32Face::Background(Control control) const {
  ::UpdateWindow(Window());
  ::UpdateWindow(Child(control));
  RECT client{};
  ::GetClientRect(Child(control), &client);
  const HDC dc = ::GetDC(Child(control));
  // Near the bottom right, where no row or text is drawn.
  const COLORREF colour = ::GetPixel(dc, client.right - 4, client.bottom - 3);
  ::ReleaseDC(Child(control), dc);
  return colour;
}

void Win32Face::Click(Control button) {
  // A disabled button takes no click.
  if (!Enabled(button) || !Visible(button)) return;
  ::SendMessageW(Child(button), BM_CLICK, 0, 0);
  HandleMessages();
}

// A row at or past the count, including any row of an empty list, is ignored.
void Win32Face::ClickRow(ListControl list, int row, RowClick how) {
  const HWND box = Child(ControlOf(list));
  // A disabled list takes no click; an empty one takes it on no row.
  if (!::IsWindowEnabled(box) || ::SendMessageW(box, LB_GETCOUNT, 0, 0) <= row) return;
  const WPARAM keys = how == RowClick::Shift ? MK_SHIFT : how == RowClick::Ctrl ? MK_CONTROL : 0;
  // Scrolled into view first, as the user would.
  if (::SendMessageW(box, LB_GETTOPINDEX, 0, 0) > row) ::SendMessageW(box, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
  RECT item{};
  ::SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  RECT client{};
  ::GetClientRect(box, &client);
  // A row below the visible part becomes the top row, and its rectangle is read again from the new
  // scroll position.
  if (item.bottom > client.bottom) {
    ::SendMessageW(box, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    ::SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
  // The centre of the row; down and up are posted so the list handles them in order with the
  // modifier flags, as a real click arrives.
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ::PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  ::PostMessageW(box, WM_LBUTTONUP, keys, at);
  HandleMessages();
}

void Win32Face::ClickTab(int mapNumber) {
  const HWND strip = Child(Control::tabMaps);
  ASSERT_TRUE(::IsWindowVisible(strip)) << "no tabs to click";
  RECT item{};
  ::SendMessageW(strip, TCM_GETITEMRECT, static_cast<WPARAM>(mapNumber - 1), reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ::PostMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageW(strip, WM_LBUTTONUP, 0, at);
  HandleMessages();
}

void Win32Face::ChooseInCombo(int index) {
  const HWND combo = Child(Control::cboAddRemove);
  if (!::IsWindowEnabled(combo)) return;
  ::SetFocus(combo);
  HandleMessages();
  // At most two presses each way, so a choice more than two rows from the current one is not
  // reached.
  for (int press = 0; press < 2 && ::SendMessageW(combo, CB_GETCURSEL, 0, 0) < index; ++press) PressKey(VK_DOWN);
  for (int press = 0; press < 2 && ::SendMessageW(combo, CB_GETCURSEL, 0, 0) > index; ++press) PressKey(VK_UP);
}

void Win32Face::PressKey(UINT key, bool shift) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // Shift is set in the thread's keyboard state so GetKeyState reports it while the key is
  // handled, then restored afterwards.
  const BYTE shiftBefore = keys[VK_SHIFT];
  if (shift) keys[VK_SHIFT] |= 0x80;
  ::SetKeyboardState(keys);
  const HWND target = ::GetFocus() != nullptr ? ::GetFocus() : Window();
  // The lParam carries a repeat count of 1 and the scan code in bits 16 to 23; the key-up also
  // sets bits 30 and 31, the previous-state and transition flags.
  const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  ::PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  ::PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000U));
  HandleMessages();
  keys[VK_SHIFT] = shiftBefore;
  ::SetKeyboardState(keys);
}

void Win32Face::FocusOn(Control control) {
  ::SetFocus(Child(control));
  HandleMessages();
}

void Win32Face::PressKey(Key key) {
  // A Key not listed here sends nothing.
  switch (key) {
    case Key::Tab: return PressKey(VK_TAB);
    case Key::ShiftTab: return PressKey(VK_TAB, true);
    case Key::Escape: return PressKey(VK_ESCAPE);
    case Key::Return: return PressKey(VK_RETURN);
    case Key::Space: return PressKey(VK_SPACE);
    case Key::Down: return PressKey(VK_DOWN);
    case Key::Right: return PressKey(VK_RIGHT);
  }
}

// The shell hands the window the dropped files.
void Win32Face::Drop(const std::vector<std::filesystem::path>& files) {
  std::wstring names;
  for (const auto& file : files) names += file.wstring() + L'\0';
  names += L'\0';
  const SIZE_T size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  // GHND gives movable memory that starts zeroed; pFiles is the offset of the names, and fWide
  // marks them as wide.
  const HGLOBAL memory = ::GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size() * sizeof(wchar_t));
  ::GlobalUnlock(memory);
  // The window releases the drop.
  ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  HandleMessages();
}

// The close box: the system menu's Close, as a click on the box sends it.
void Win32Face::CloseBox() {
  ::SendMessageW(Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
  HandleMessages();
}

void Win32Face::HandleMessages() {
  // openMenu_ is cleared on every call.
  openMenu_ = nullptr;
  do {
    // After HandleWaitingMessages has reported false once, quit_ makes every later call return at
    // once.
    if (window_ == nullptr || quit_) return;
    // Keys kept for a menu that did not open go where the keyboard goes.
    if (!menuKeys_.empty() && !InMenu()) PressNextMenuKey();
    if (!win32::HandleWaitingMessages(*window_)) quit_ = true;
  } while (!menuKeys_.empty());
}

std::unique_ptr<FaceDriver> StartFace(std::shared_ptr<FaultPlan> faults, std::optional<std::filesystem::path> file) {
  // No settings key is passed, so the constructor makes a fresh one for this face.
  return std::make_unique<Win32Face>(std::move(faults), std::move(file));
}

}  // namespace tilewright::testing
