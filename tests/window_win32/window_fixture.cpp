/*
 * Drives the real main window for tests: the constructor clears leftover messages, starts a 20 ms
 * thread timer and shows the window with an opener that records whether the busy cursor was up at
 * each file open. Modal dialogs run their own message loop, so the timer callback is what reaches
 * them: it finds the thread's live dialog and hands it to AnswerDialog, which records what was
 * shown and posts OK, Cancel or a typed file name. Reading methods query controls with their own
 * messages, and input methods post mouse and key messages, then pump the queue through
 * HandleMessages. The timer reaches only the fixture stored in `current`, the one constructed
 * last.
 */
#include "window_win32/window_fixture.h"

#include <commdlg.h>
#include <dlgs.h>

#include <ostream>

#include "window_win32/message_loop.h"

// Prints width and height rather than right and bottom, so {10, 20, 110, 70} prints as "{10, 20,
// 100 x 50}".
void PrintTo(const RECT& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << (rect.right - rect.left) << " x " << (rect.bottom - rect.top)
       << "}";
}

namespace tilewright::testing {
namespace {

// Set by the constructor and cleared by the destructor; a thread timer's callback receives no
// pointer of its own, so this is how OnTimer finds the fixture.
WindowTest* current = nullptr;

// A null instance makes LoadCursorW return the shared system wait cursor, so comparing the handles
// is enough.
bool BusyCursorShown() { return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT); }

// Notes the cursor at the moment a file is opened, then opens it as the fault plan says.
class CursorProbeOpener final : public FileOpener {
 public:
  CursorProbeOpener(std::vector<bool>& seen, std::shared_ptr<FaultPlan> faults) : seen_(seen), files_(std::move(faults)) {}
  // One entry is appended per attempt before delegating, including attempts the fault plan makes
  // fail.
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    seen_.push_back(BusyCursorShown());
    return files_.Open(path, access);
  }

 private:
  std::vector<bool>& seen_;
  FaultyOpener files_;
};

std::wstring WindowText(HWND window) {
  // One extra character leaves room for the terminating null; the resize keeps only what was
  // copied, and a failed read gives an empty string.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// EnumChildWindows visits every descendant, not only the direct children.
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
        // "#32770" is the system dialog class, used by message boxes and the common open-file
        // dialog; a disabled one is the owner of another modal dialog, so it is skipped.
        if (ClassOf(window) == L"#32770" && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
          *reinterpret_cast<HWND*>(result) = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring ComboItem(HWND combo, WPARAM index) {
  std::wstring item(static_cast<std::size_t>(::SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
  item.resize(static_cast<std::size_t>(::SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()))));
  return item;
}

// The file name field of the open-file dialog: a combo box in newer dialogs, an edit in older.
HWND FileNameField(HWND dialog) {
  // cmb13 and edt1 are the standard control ids from dlgs.h.
  if (const HWND combo = ::GetDlgItem(dialog, cmb13); combo != nullptr && ::IsWindowVisible(combo)) return combo;
  return ::GetDlgItem(dialog, edt1);
}

}  // namespace

WindowTest::WindowTest() {
  // A message left from a window of an earlier test in this thread must not end this one.
  MSG left{};
  // Drains the queue so a leftover message, such as a quit, does not end this test's window.
  while (::PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
  }
  current = this;
  // With no window, SetTimer returns a fresh id, and that id is what KillTimer needs later.
  timer_ = ::SetTimer(nullptr, 0, 20, &WindowTest::OnTimer);
  // The opener holds a reference to busyWhileOpening_, so the window must be destroyed before that
  // vector is.
  window_ = std::make_unique<win32::FrmMain>(std::make_shared<CursorProbeOpener>(busyWhileOpening_, faults_));
  window_->Show(SW_SHOWNORMAL);
  ::SetForegroundWindow(Window());
  HandleMessages();
}

WindowTest::~WindowTest() {
  // The window is destroyed before the timer stops and `current` is cleared, so dialogs raised
  // while closing are still answered.
  EXPECT_FALSE(BusyCursorShown()) << "no test may leave the busy cursor behind";
  window_.reset();
  ::KillTimer(nullptr, timer_);
  current = nullptr;
  MSG left{};
  while (::PeekMessageW(&left, nullptr, 0, 0, PM_REMOVE)) {
  }
}

void CALLBACK WindowTest::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (current == nullptr) return;
  if (const HWND dialog = ActiveDialog()) current->AnswerDialog(dialog);
}

// Reads the dialog as the user sees it, then answers it: the actions are posted, as clicks are,
// so the dialog carries them out in its own loop.
void WindowTest::AnswerDialog(HWND dialog) {
  ShownDialog shown;
  shown.Caption = WindowText(dialog);
  shown.BusyCursor = BusyCursorShown();
  // A types combo (cmb1) together with a file name field marks the open-file dialog.
  if (const HWND types = ::GetDlgItem(dialog, cmb1); types != nullptr && FileNameField(dialog) != nullptr) {
    shown.FileDialog = true;
    const auto count = ::SendMessageW(types, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) shown.Filters.push_back(ComboItem(types, static_cast<WPARAM>(i)));
    shown.Filter = ComboItem(types, static_cast<WPARAM>(::SendMessageW(types, CB_GETCURSEL, 0, 0)));
    shown.FileName = WindowText(FileNameField(dialog));
    dialogs_.push_back(shown);
    std::optional<std::filesystem::path> typed;
    // An answer queued as nullopt, or none at all, leads to Cancel; a missing answer also fails
    // the test.
    if (!fileAnswers_.empty()) {
      typed = fileAnswers_.front().TypedName;
      fileAnswers_.pop_front();
    } else {
      ADD_FAILURE() << "an open-file dialog that the test did not expect";
    }
    if (typed) ::SetWindowTextW(FileNameField(dialog), typed->wstring().c_str());
    ::PostMessageW(::GetDlgItem(dialog, typed ? IDOK : IDCANCEL), BM_CLICK, 0, 0);
    return;
  }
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

std::wstring WindowTest::Text(Control control) const { return WindowText(Child(control)); }

std::vector<std::wstring> WindowTest::Rows(Control list) const {
  std::vector<std::wstring> rows;
  const auto count = ::SendMessageW(Child(list), LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring row(static_cast<std::size_t>(::SendMessageW(Child(list), LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1,
                     L'\0');
    row.resize(static_cast<std::size_t>(
        ::SendMessageW(Child(list), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row.data()))));
    rows.push_back(row);
  }
  return rows;
}

std::string WindowTest::Selected(Control list) const {
  std::string text;
  const auto count = ::SendMessageW(Child(list), LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // LB_GETSEL gives a negative value on error, so only positive results count; selected rows 0
    // and 2 give "0.2".
    if (::SendMessageW(Child(list), LB_GETSEL, static_cast<WPARAM>(i), 0) <= 0) continue;
    if (!text.empty()) text += '.';
    text += std::to_string(i);
  }
  return text;
}

std::vector<std::wstring> WindowTest::Tabs() const {
  std::vector<std::wstring> tabs;
  // A hidden strip gives no tabs; captions longer than 63 characters are cut.
  if (!Visible(Control::tabMaps)) return tabs;
  const auto count = ::SendMessageW(Child(Control::tabMaps), TCM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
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

int WindowTest::SelectedTab() const {
  // The result is 1-based, matching ClickTab; no selection (-1) gives 0.
  return static_cast<int>(::SendMessageW(Child(Control::tabMaps), TCM_GETCURSEL, 0, 0)) + 1;
}

std::wstring WindowTest::Tooltip(Control button) const {
  HWND tooltip = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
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
  // The tool is looked up by the main window and the control's handle, so the button must be
  // registered under its handle.
  tool.uId = reinterpret_cast<UINT_PTR>(Child(button));
  tool.lpszText = text;
  ::SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  return text;
}

std::optional<Control> WindowTest::Focus() const {
  const HWND focus = ::GetFocus();
  // Only controls in kFocusOrder can be reported; focus anywhere else gives nullopt.
  for (const Control control : kFocusOrder) {
    if (Child(control) == focus) return control;
  }
  return std::nullopt;
}

RECT WindowTest::Placed(Control control) const {
  RECT rect{};
  ::GetWindowRect(Child(control), &rect);
  ::MapWindowPoints(HWND_DESKTOP, Window(), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

COLORREF WindowTest::Background(Control control) const {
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

void WindowTest::Click(Control button) {
  // A disabled button takes no click.
  if (!Enabled(button) || !Visible(button)) return;
  ::SendMessageW(Child(button), BM_CLICK, 0, 0);
  HandleMessages();
}

void WindowTest::ClickRow(Control list, int row, WPARAM keys) {
  const HWND box = Child(list);
  ASSERT_TRUE(::IsWindowEnabled(box)) << "a disabled list takes no click";
  // Scrolled into view first, as the user would.
  if (::SendMessageW(box, LB_GETTOPINDEX, 0, 0) > row) ::SendMessageW(box, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
  RECT item{};
  ::SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  RECT client{};
  ::GetClientRect(box, &client);
  if (item.bottom > client.bottom) {
    ::SendMessageW(box, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    ::SendMessageW(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }
  // The row's centre is clicked; `keys`, such as MK_SHIFT or MK_CONTROL, rides on both button
  // messages.
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ::PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  ::PostMessageW(box, WM_LBUTTONUP, keys, at);
  HandleMessages();
}

void WindowTest::ClickTab(int mapNumber) {
  const HWND strip = Child(Control::tabMaps);
  ASSERT_TRUE(::IsWindowVisible(strip)) << "no tabs to click";
  RECT item{};
  ::SendMessageW(strip, TCM_GETITEMRECT, static_cast<WPARAM>(mapNumber - 1), reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ::PostMessageW(strip, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageW(strip, WM_LBUTTONUP, 0, at);
  HandleMessages();
}

void WindowTest::ChooseInCombo(int index) {
  const HWND combo = Child(Control::cboAddRemove);
  if (!::IsWindowEnabled(combo)) return;
  ::SetFocus(combo);
  HandleMessages();
  // At most two presses each way, so only an index within two steps of the current choice is
  // reached.
  for (int press = 0; press < 2 && ::SendMessageW(combo, CB_GETCURSEL, 0, 0) < index; ++press) PressKey(VK_DOWN);
  for (int press = 0; press < 2 && ::SendMessageW(combo, CB_GETCURSEL, 0, 0) > index; ++press) PressKey(VK_UP);
}

void WindowTest::PressKey(UINT key, bool shift) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  const BYTE shiftBefore = keys[VK_SHIFT];
  if (shift) keys[VK_SHIFT] |= 0x80;
  ::SetKeyboardState(keys);
  const HWND target = ::GetFocus() != nullptr ? ::GetFocus() : Window();
  // The lParam carries a repeat count of 1 and the scan code in bits 16-23; key-up also sets bits
  // 30 and 31, previous state down and released.
  const UINT scan = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  ::PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  ::PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000U));
  HandleMessages();
  // The earlier Shift state is restored, so later keys do not see it held.
  keys[VK_SHIFT] = shiftBefore;
  ::SetKeyboardState(keys);
}

void WindowTest::Browse(const std::filesystem::path& file) {
  // Queued before the click, because the dialog is answered from the timer while Click is still
  // pumping messages.
  fileAnswers_.push_back({file});
  Click(Control::cmdBrowse);
}

void WindowTest::Load(const std::filesystem::path& file) {
  window_->LoadCommand(file);
  HandleMessages();
}

void WindowTest::HandleMessages() {
  if (window_ == nullptr) return;
  // Once the loop reports a quit, quit_ stays set.
  if (!win32::HandleWaitingMessages(*window_)) quit_ = true;
}

std::filesystem::path WindowTest::WriteSave(const std::string& name, const SaveShape& shape) {
  const auto path = dir_ / name;
  WriteBytes(path, BuildSave(shape).Bytes);
  return path;
}

}  // namespace tilewright::testing
