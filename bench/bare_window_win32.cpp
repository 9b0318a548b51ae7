// The yardstick for tilewright.exe's start-up: a bare Win32 window holding the same controls as
// the main window (labels, a read-only edit, push buttons, a tab control, a group box, a drop-down
// list and two extended-selection list boxes) at the design's pixels, in the message font, with
// the same manifest and the same menu bar and shortcuts, and nothing else: no window model, no
// measuring of the design's scale, no colours, no tooltip, no settings read. Esc ends it.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <array>
#include <initializer_list>

namespace {

// Every control gets WS_CHILD and WS_VISIBLE and no control ID. WM_SETFONT passes FALSE because
// the window is not shown yet and needs no redraw. The font must outlive the control; wWinMain
// deletes it only after the message loop ends.
HWND Add(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int left, int top, int width,
         int height, HFONT font, DWORD extendedStyle = 0) {
  const HWND control = ::CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, left, top,
                                         width, height, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void AddControls(HWND window, HFONT font) {
  // The buttons stand 80 pixels apart at 8, 88, 168 and 248, each 73 wide, so 7 pixels lie between
  // them.
  Add(window, WC_BUTTONW, L"OK", WS_TABSTOP, 8, 328, 73, 25, font);
  Add(window, WC_BUTTONW, L"Cancel", WS_TABSTOP, 88, 328, 73, 25, font);
  // The group box sits at 8, 80, so positions inside it are shifted by that much: the list at 16,
  // 56 in the frame lands at 24, 136 here, and the one at 176 lands at 184.
  for (const int left : {24, 184}) {
    const HWND list = Add(window, WC_LISTBOXW, L"", WS_TABSTOP | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY |
                          LBS_NOINTEGRALHEIGHT, left, 136, 113, 160, font, WS_EX_CLIENTEDGE);
    ::EnableWindow(list, FALSE);
  }
  // The height of 84 includes the dropped-down list. Selecting item 0 shows "Add" from the start.
  const HWND combo = Add(window, WC_COMBOBOXW, L"", WS_TABSTOP | CBS_DROPDOWNLIST, 24, 104, 73, 84, font);
  ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Add"));
  ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Remove"));
  ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
  Add(window, WC_BUTTONW, L"Apply", WS_TABSTOP, 168, 328, 73, 25, font);
  Add(window, WC_BUTTONW, L"Help", WS_TABSTOP, 248, 328, 73, 25, font);
  ::ShowWindow(Add(window, WC_TABCONTROLW, L"", WS_TABSTOP | TCS_FIXEDWIDTH, 8, 56, 313, 25, font), SW_HIDE);
  Add(window, WC_EDITW, L"", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 8, 24, 233, 21, font, WS_EX_CLIENTEDGE);
  Add(window, WC_BUTTONW, L"Browse...", WS_TABSTOP, 248, 22, 73, 25, font);
  Add(window, WC_STATICW, L"Civilization II savegame:", 0, 8, 8, 161, 17, font);
  Add(window, WC_STATICW, L"...", SS_CENTER, 96, 108, 17, 17, font);
  Add(window, WC_STATICW, L"to all ...", 0, 184, 108, 81, 17, font);
  // A group box is a button class with BS_GROUPBOX. It gets no WS_TABSTOP, so Tab passes over it.
  Add(window, WC_BUTTONW, L"Edit tile improvements", BS_GROUPBOX, 8, 80, 313, 233, font);
}

// File, Edit, View and Help, with the items and shortcuts tilewright.exe has on Windows.
HMENU MenuBar() {
  struct Item {
    const wchar_t* Text;  // none for a separator
    bool Submenu;
  };
  struct Popup {
    const wchar_t* Title;
    // Four slots hold the longest menu. Unused slots are zero, and a zero Text would read as a
    // separator, so only the first Count items are used.
    std::array<Item, 4> Items;
    std::size_t Count;
  };
  // The text after each tab only shows the key. The keys themselves work only through the table
  // that Shortcuts builds.
  static constexpr std::array<Popup, 4> kMenus = {{
      {L"&File", {{{L"&Open...\tCtrl+O", false}, {L"Open &Recent", true}, {nullptr, false}, {L"E&xit", false}}}, 4},
      {L"&Edit", {{{L"&Undo Apply\tCtrl+Z", false}, {L"&Redo Apply\tCtrl+Y", false}}}, 2},
      {L"&View", {{{L"&Map\tCtrl+M", false}}}, 1},
      {L"&Help", {{{L"&Help\tF1", false}, {L"&About Tilewright", false}}}, 2},
  }};
  const HMENU bar = ::CreateMenu();
  // Only plain string items take an ID, so Open is 1000, Exit 1001, Undo 1002, Redo 1003, Map
  // 1004, Help 1005 and About 1006; Shortcuts must use the same numbers.
  UINT id = 1000;
  for (const Popup& menu : kMenus) {
    const HMENU popup = ::CreatePopupMenu();
    for (std::size_t i = 0; i < menu.Count; ++i) {
      const Item& item = menu.Items[i];
      if (item.Text == nullptr) {
        ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      } else if (item.Submenu) {
        ::AppendMenuW(popup, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), item.Text);
      } else {
        ::AppendMenuW(popup, MF_STRING, id++, item.Text);
      }
    }
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), menu.Title);
  }
  // The bar is given to CreateWindowExW, and the window destroys it along with itself.
  return bar;
}

HACCEL Shortcuts() {
  ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', 1000}, {FVIRTKEY | FCONTROL, 'Z', 1002}, {FVIRTKEY | FCONTROL, 'Y', 1003},
                  {FVIRTKEY | FCONTROL, 'M', 1004}, {FVIRTKEY, VK_F1, 1005}};
  return ::CreateAcceleratorTableW(keys, 5);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // IsDialogMessageW turns Esc into WM_COMMAND with IDCANCEL, and this is the only command
  // handled. Destroying the window brings WM_DESTROY, whose quit message ends the loop in
  // wWinMain.
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ::DestroyWindow(window);
  if (message == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
  // The tab control's class needs ICC_TAB_CLASSES before any tab control is created.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"BareWindow";
  ::RegisterClassExW(&windowClass);
  // With no thick frame and no maximize box, the window cannot be resized.
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, 329, 361};
  ::AdjustWindowRectEx(&outer, style, TRUE, 0);
  const HWND window = ::CreateWindowExW(0, L"BareWindow", L"Bare window", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                        outer.right - outer.left, outer.bottom - outer.top, nullptr, MenuBar(), instance,
                                        nullptr);
  const HACCEL shortcuts = Shortcuts();
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  const HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
  // Only an exact "--empty" after the program name leaves out the controls. The menu bar and
  // shortcuts stay either way.
  if (commandLine == nullptr || ::lstrcmpW(commandLine, L"--empty") != 0) AddControls(window, font);
  ::ShowWindow(window, showCommand);
  ::UpdateWindow(window);
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Accelerators are tried before IsDialogMessageW, which would otherwise take the key messages
    // meant for them. IsDialogMessageW handles Tab and Esc.
    if (::TranslateAcceleratorW(window, shortcuts, &message)) continue;
    if (::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::DeleteObject(font);
  ::DestroyAcceleratorTable(shortcuts);
  // The quit message carries the 0 given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}
