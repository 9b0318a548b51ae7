// The map window itself: its classes, its parts, where it stands and how its parts share it.
#include "window_win32/frm_map.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "window_win32/message_font.h"

namespace tilewright::win32 {
namespace {

constexpr wchar_t kFrameClass[] = L"TilewrightMapWindow";
constexpr wchar_t kViewClass[] = L"TilewrightMapView";
constexpr wchar_t kLegendClass[] = L"TilewrightMapLegend";

// Resizable, with a close box and a maximize box; no minimize box, as it goes with its owner.
constexpr DWORD kFrameStyle = (WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX) | WS_CLIPCHILDREN;
constexpr DWORD kViewStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP;

// The map part's size when the window is first shown, at 96 DPI.
constexpr int kFirstViewWidth = 600;
constexpr int kFirstViewHeight = 320;

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

void RegisterClasses(WNDPROC frame, WNDPROC view, WNDPROC legend) {
  static const bool registered = [&] {
    for (const auto& [name, procedure, background] :
         {std::tuple{kFrameClass, frame, COLOR_BTNFACE}, std::tuple{kViewClass, view, -1},
          std::tuple{kLegendClass, legend, -1}}) {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof(windowClass);
      windowClass.lpfnWndProc = procedure;
      windowClass.hInstance = Instance();
      windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
      // The map and the legend paint every pixel of their own.
      windowClass.hbrBackground = background < 0 ? nullptr : ::GetSysColorBrush(background);
      windowClass.lpszClassName = name;
      ::RegisterClassExW(&windowClass);
    }
    return true;
  }();
  (void)registered;
}

int Scaled(int pixels, UINT dpi) { return ::MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }

int HeightOf(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return static_cast<int>(rect.bottom - rect.top);
}

}  // namespace

void FrmMap::Create() {
  if (frame_ != nullptr || owner_ == nullptr) return;
  RegisterClasses(&FrmMap::FrameProcedure, &FrmMap::ViewProcedure, &FrmMap::LegendProcedure);
  ++inModelCall_;  // its first sizes are told once it is whole
  ::CreateWindowExW(0, kFrameClass, L"", kFrameStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, owner_, nullptr, Instance(),
                    this);
  if (frame_ != nullptr) {
    // The owner's icons, on its title bar too.
    for (const WPARAM size : {ICON_SMALL, ICON_BIG}) {
      ::SendMessageW(frame_, WM_SETICON, size, ::SendMessageW(owner_, WM_GETICON, size, 0));
    }
    CreateChildren();
    TakeDpi(::GetDpiForWindow(owner_));
    PlaceBesideOwner();
  }
  --inModelCall_;
  if (frame_ != nullptr) OnViewSized();
}

// The bar first: its controls come before the map part in the Tab key's order, as they stand
// above it.
void FrmMap::CreateChildren() {
  bar_.Create(frame_);
  view_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, kViewClass, L"", kViewStyle, 0, 0, 0, 0, frame_, nullptr, Instance(), this);
  // Hidden until there is no map to show.
  notice_ = ::CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | SS_CENTER | SS_NOPREFIX, 0, 0, 0, 0, frame_, nullptr,
                              Instance(), nullptr);
  legend_ = ::CreateWindowExW(0, kLegendClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, frame_, nullptr, Instance(), this);
  status_ = ::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame_,
                              nullptr, Instance(), nullptr);
}

// The message font at the window's DPI for every text in it, and the parts laid out anew.
void FrmMap::TakeDpi(UINT dpi) {
  dpi_ = dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
  UniqueFont font = CreateMessageFont(dpi_);
  for (const HWND part : {notice_, status_}) ::SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  bar_.SetFont(font.Get(), dpi_);
  font_ = std::move(font);
  legendEntries_.Measure(legend_, font_.Get());
  LayOut();
  ::InvalidateRect(frame_, nullptr, TRUE);
}

// The bar of limits along the top, the status line along the bottom, the legend at the right
// between them, the map in the rest: the map part keeps whatever size the user gives the window,
// down to nothing.
void FrmMap::LayOut() {
  if (frame_ == nullptr) return;
  RECT client{};
  ::GetClientRect(frame_, &client);
  bar_.LayOut(static_cast<int>(client.right));
  ::SendMessageW(status_, WM_SIZE, 0, 0);  // the status bar places itself along the bottom
  const int top = std::min(bar_.Height(), static_cast<int>(client.bottom));
  const int height = std::max(0, static_cast<int>(client.bottom) - HeightOf(status_) - top);
  const int legendWidth = std::min(legendEntries_.Width(), static_cast<int>(client.right));
  const int viewWidth = static_cast<int>(client.right) - legendWidth;
  ::MoveWindow(view_, 0, top, viewWidth, height, TRUE);
  const int margin = Scaled(8, dpi_);
  ::MoveWindow(notice_, margin, top + margin, std::max(0, viewWidth - 2 * margin), std::max(0, height - 2 * margin),
               TRUE);
  ::MoveWindow(legend_, viewWidth, top, legendWidth, height, TRUE);
}

// Until it is first shown: beside its owner, on the right if the screen has room there, else on
// the left, else at the screen's right edge, over the owner.
void FrmMap::PlaceBesideOwner() {
  RECT owner{};
  ::GetWindowRect(owner_, &owner);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;

  // The map part's first size, with what lies around it; high enough for the whole legend.
  const int viewHeight = std::max(Scaled(kFirstViewHeight, dpi_), legendEntries_.Height());
  RECT outer{0, 0, Scaled(kFirstViewWidth, dpi_) + legendEntries_.Width(), bar_.Height() + viewHeight + HeightOf(status_)};
  ::AdjustWindowRectExForDpi(&outer, kFrameStyle, FALSE, 0, dpi_);
  const int width = std::min(static_cast<int>(outer.right - outer.left), static_cast<int>(work.right - work.left));
  const int height = std::min(static_cast<int>(outer.bottom - outer.top), static_cast<int>(work.bottom - work.top));

  int left = owner.right;
  if (left + width > work.right) left = owner.left - width;
  if (left < work.left) left = work.right - width;
  const int top = std::clamp(static_cast<int>(owner.top), static_cast<int>(work.top), static_cast<int>(work.bottom) - height);
  ::SetWindowPos(frame_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The bars span the picture, a page the part of it in view; a picture that fits has none. Each
// bar shown takes room from the other's page, so they are set until they agree.
void FrmMap::UpdateScrollBars() {
  if (updatingScrollBars_) return;
  updatingScrollBars_ = true;
  const PixelSize picture = bitmap_.Size();
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    ::GetClientRect(view_, &client);
    for (const auto& [bar, range, page, position] :
         {std::tuple{SB_HORZ, picture.Width, client.right, offset_.X}, std::tuple{SB_VERT, picture.Height, client.bottom, offset_.Y}}) {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nMax = std::max(0, range - 1);
      info.nPage = static_cast<UINT>(std::max(0L, static_cast<long>(page)));
      info.nPos = position;
      ::SetScrollInfo(view_, bar, &info, TRUE);
    }
  }
  updatingScrollBars_ = false;
}

}  // namespace tilewright::win32
