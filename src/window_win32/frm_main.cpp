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
constexpr DWORD kList = kFocusable | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS;

// The window class and style of each kind of control. Every control the Tab key reaches is a
// tab stop of its own group.
struct ChildStyle {
  const wchar_t* WindowClass;
  DWORD Style;
  DWORD ExtendedStyle = 0;
};

ChildStyle StyleOf(ControlKind kind) {
  switch (kind) {
    // Texts the model sets are shown as they are, never with an underlined letter.
    case ControlKind::Label: return {WC_STATICW, kChild | WS_VISIBLE | SS_LEFT | SS_NOPREFIX};
    case ControlKind::CentredLabel: return {WC_STATICW, kChild | WS_VISIBLE | SS_CENTER | SS_NOPREFIX};
    case ControlKind::PathBox: return {WC_EDITW, kFocusable | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Button: return {WC_BUTTONW, kFocusable | BS_PUSHBUTTON};
    // Hidden until a file of several maps is shown.
    case ControlKind::TabStrip: return {WC_TABCONTROLW, (kFocusable & ~WS_VISIBLE) | TCS_FIXEDWIDTH};
    case ControlKind::Frame: return {WC_BUTTONW, kChild | WS_VISIBLE | BS_GROUPBOX};
    case ControlKind::DropDown: return {WC_COMBOBOXW, kFocusable | WS_VSCROLL | CBS_DROPDOWNLIST};
    case ControlKind::List: return {WC_LISTBOXW, kList, WS_EX_CLIENTEDGE};
  }
  return {WC_STATICW, kChild};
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

FrmMain::FrmMain(ModelServices services) : model_(*this, mapWindow_, std::move(services)) {
  fieldColours_.fill(FieldColour::WindowBackground);
  CreateMainWindow();
  mapWindow_.Connect(Handle(), model_);
  // The controls start where the design puts them at the window's DPI, in the message font, and
  // are measured there: only a font that needs more room moves them.
  TakeFont(::GetDpiForWindow(Handle()));
  scale_ = LeastScale();
  CreateControls();
  LayOut(dpi_);
  ::DragAcceptFiles(Handle(), TRUE);
  model_.Start();
}

FrmMain::~FrmMain() {
  // Destroyed while the model still lives: the window tells it on its way out.
  window_.Reset();
}

void FrmMain::CreateMainWindow() {
  RegisterWindowClass(&FrmMain::WindowProcedure);
  // Its size and place follow from the font, once the controls exist to be measured; it starts
  // the size of the design at the system's DPI, which it mostly keeps. The window procedure takes
  // the handle into window_ with the first message. The menu bar goes with it.
  const PixelRect design = ToPixels(kDesignClient, static_cast<double>(::GetDpiForSystem()) / USER_DEFAULT_SCREEN_DPI);
  RECT outer{0, 0, design.Width, design.Height};
  ::AdjustWindowRectExForDpi(&outer, kWindowStyle, TRUE, 0, ::GetDpiForSystem());
  ::CreateWindowExW(0, kWindowClass, Wide(kWindowTitle).c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, menuBar_.Handle(), Instance(), this);
  if (Handle() == nullptr) throw std::runtime_error("the window could not be created");
}

// The focus order is the order in which the controls stack: created first, stacked on top. The
// controls the Tab key passes over come after them, the frame last, at the bottom of the stack,
// under everything drawn in and over it.
void FrmMain::CreateControls() {
  for (const Control control : FocusOrder()) CreateControl(RowOf(control));
  for (const ControlRow& row : ControlRows()) {
    if (row.FocusPlace == kNoFocus && row.Kind != ControlKind::Frame) CreateControl(row);
  }
  for (const ControlRow& row : ControlRows()) {
    if (row.Kind == ControlKind::Frame) CreateControl(row);
  }
}

void FrmMain::CreateControl(const ControlRow& row) {
  const ChildStyle style = StyleOf(row.Kind);
  const PixelRect rect = WindowRectOf(row.Id, scale_);
  const HWND child = ::CreateWindowExW(style.ExtendedStyle, style.WindowClass, Wide(row.Caption).c_str(), style.Style,
                                       rect.Left, rect.Top, rect.Width, rect.Height, Handle(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(row.Id))), Instance(), nullptr);
  ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  placed_[static_cast<std::size_t>(row.Id)] = rect;
  for (const std::string_view item : row.Items) {
    ::SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  children_[static_cast<std::size_t>(row.Id)] = child;
}

void FrmMain::Show(int showCommand) {
  CentreOnMonitor();
  ::ShowWindow(Handle(), showCommand);
  ::UpdateWindow(Handle());
  // Told once the messages waiting before it have been handled: then the window is up.
  ::PostMessageW(Handle(), WM_APP, 0, 0);
}

bool FrmMain::HandleShortcut(MSG& message) {
  // Every shortcut is a key pressed, with Ctrl or alone.
  if (Handle() == nullptr || (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)) return false;
  const auto within = [&message](HWND window) {
    return window != nullptr && (message.hwnd == window || ::IsChild(window, message.hwnd));
  };
  if (!within(Handle()) && !within(mapWindow_.Handle())) return false;
  return menuBar_.TranslateShortcut(Handle(), message);
}

bool FrmMain::HandleDialogKey(MSG& message) {
  if (Handle() == nullptr) return false;
  if (mapWindow_.HandleDialogKey(message)) return true;
  // No button is the window's default: Enter presses the focused button, and no other.
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
    const HWND focus = ::GetFocus();
    const std::optional<Control> control = ControlOfWindow(focus);
    if (control && RowOf(*control).Kind == ControlKind::Button) {
      ::SendMessageW(focus, BM_CLICK, 0, 0);
      return true;
    }
  }
  return ::IsDialogMessageW(Handle(), &message) != FALSE;
}

}  // namespace tilewright::win32
