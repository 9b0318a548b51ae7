// The window itself: its class, its controls and its start.
#include "window_win32/frm_main.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <stdexcept>

#include "messages/window_texts.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"TilewrightMainWindow";

// A fixed single-line border: a close box and a minimize box, no maximize box, no sizing.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Every control is a tab stop of its own group, so the arrow keys never move the focus on from
// a button, and keeps out of the siblings stacked above it: the tab strip overlaps the frame.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;
constexpr DWORD kFocusable = kChild | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kButton = kFocusable | BS_PUSHBUTTON;
constexpr DWORD kList = kFocusable | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS;

bool IsButton(Control control) {
  switch (control) {
    case Control::cmdBrowse:
    case Control::cmdOK:
    case Control::cmdCancel:
    case Control::cmdApply:
    case Control::cmdHelp:
      return true;
    default:
      return false;
  }
}

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

// Once per program: the common controls 6 (the tab strip and the tooltip, drawn with visual
// styles) and the window's class.
void RegisterWindowClass(WNDPROC procedure) {
  static const bool registered = [procedure] {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    return ::RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

FrmMain::FrmMain(std::shared_ptr<FileOpener> files) : model_(*this, std::move(files)) {
  fieldColours_.fill(FieldColour::WindowBackground);
  // The path box keeps the button face for good.
  fieldColours_[static_cast<std::size_t>(Control::txtFile)] = FieldColour::ButtonFace;
  CreateMainWindow();
  CreateControls();
  LayOut(::GetDpiForWindow(Handle()));
  tooltip_.Create(Handle(), Child(Control::cmdApply));
  ::DragAcceptFiles(Handle(), TRUE);
  model_.Start();
}

FrmMain::~FrmMain() {
  // Destroyed while the model still lives: the window tells it on its way out.
  window_.Reset();
}

void FrmMain::CreateMainWindow() {
  RegisterWindowClass(&FrmMain::WindowProcedure);
  // Its size and place follow from the font, once the controls exist to be measured. The window
  // procedure takes the handle into window_ with the first message.
  ::CreateWindowExW(0, kWindowClass, Wide(kWindowTitle).c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                    nullptr, nullptr, Instance(), this);
  if (Handle() == nullptr) throw std::runtime_error("the window could not be created");
}

HWND FrmMain::AddControl(Control control, const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
  const HWND child = ::CreateWindowExW(extendedStyle, windowClass, Wide(CaptionOf(control)).c_str(), style, 0, 0, 0, 0,
                                       Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(control))),
                                       Instance(), nullptr);
  children_[static_cast<std::size_t>(control)] = child;
  return child;
}

void FrmMain::CreateControls() {
  // The focus order is the order in which the controls stack: created first, stacked on top.
  AddControl(Control::cmdOK, WC_BUTTONW, kButton);
  AddControl(Control::cmdCancel, WC_BUTTONW, kButton);
  AddControl(Control::lstApply, WC_LISTBOXW, kList, WS_EX_CLIENTEDGE);
  AddControl(Control::lstImprove, WC_LISTBOXW, kList, WS_EX_CLIENTEDGE);
  const HWND combo = AddControl(Control::cboAddRemove, WC_COMBOBOXW, kFocusable | WS_VSCROLL | CBS_DROPDOWNLIST);
  for (const std::string_view item : kAddRemoveItems) {
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  AddControl(Control::cmdApply, WC_BUTTONW, kButton);
  AddControl(Control::cmdHelp, WC_BUTTONW, kButton);
  // Hidden until a file of several maps is shown.
  AddControl(Control::tabMaps, WC_TABCONTROLW, (kFocusable & ~WS_VISIBLE) | TCS_FIXEDWIDTH);
  AddControl(Control::txtFile, WC_EDITW, kFocusable | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  AddControl(Control::cmdBrowse, WC_BUTTONW, kButton);

  // Texts the model sets are shown as they are, never with an underlined letter.
  AddControl(Control::lblFile, WC_STATICW, kChild | WS_VISIBLE | SS_LEFT | SS_NOPREFIX);
  AddControl(Control::lblApply, WC_STATICW, kChild | WS_VISIBLE | SS_CENTER | SS_NOPREFIX);
  AddControl(Control::lblToFrom, WC_STATICW, kChild | WS_VISIBLE | SS_LEFT | SS_NOPREFIX);
  // The frame at the bottom of the stack, under everything drawn in and over it.
  AddControl(Control::fraImprove, WC_BUTTONW, kChild | WS_VISIBLE | BS_GROUPBOX);
}

void FrmMain::Show(int showCommand) {
  CentreOnMonitor();
  ::ShowWindow(Handle(), showCommand);
  ::UpdateWindow(Handle());
}

void FrmMain::LoadWhenShown(const std::filesystem::path& file) {
  loadWhenShown_ = file;
  ::PostMessageW(Handle(), WM_APP, 0, 0);
}

bool FrmMain::HandleDialogKey(MSG& message) {
  if (Handle() == nullptr) return false;
  // No button is the window's default: Enter presses the focused button, and no other.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    const HWND focus = ::GetFocus();
    const std::optional<Control> control = ControlOf(focus);
    if (control && IsButton(*control)) {
      ::SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    }
  }
  return ::IsDialogMessageW(Handle(), &message) != FALSE;
}

}  // namespace tilewright::win32
