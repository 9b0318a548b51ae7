// The map window's procedures: its frame, its map part and its legend, each message handed to
// one named handler, and the user's actions handed on to the model as they come.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <windowsx.h>

#include "window_win32/frm_map.h"

namespace tilewright::win32 {
namespace {

// Sent to the frame when the map part's size changed while the model was being served.
constexpr UINT kViewSized = WM_APP + 1;

// Each window's FrmMap, taken from its creation parameters with its first message.
FrmMap* Self(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FrmMap*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return self;
  }
  return reinterpret_cast<FrmMap*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

LRESULT CALLBACK FrmMap::FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FrmMap* self = Self(window, message, lParam);
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  return self->HandleFrameMessage(window, message, wParam, lParam);
}

LRESULT CALLBACK FrmMap::ViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FrmMap* self = Self(window, message, lParam);
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  return self->HandleViewMessage(window, message, wParam, lParam);
}

LRESULT CALLBACK FrmMap::LegendProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FrmMap* self = Self(window, message, lParam);
  if (self != nullptr && message == WM_PAINT) {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client{};
    ::GetClientRect(window, &client);
    self->legendEntries_.Paint(dc, client, self->font_.Get());
    ::EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// `window` is the frame's handle, also while it is being made, before frame_ has it.
LRESULT FrmMap::HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      frame_ = window;
      break;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      break;
    case WM_SETFOCUS:
      FocusTheMap();
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wParam)) return 0;
      break;
    // The close box, Alt+F4 and the system menu's Close: hidden, and the program goes on.
    case WM_CLOSE:
      if (model_ != nullptr) model_->OnMapWindowClosed();
      return 0;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      ::SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      TakeDpi(HIWORD(wParam));
      return 0;
    }
    case kViewSized:
      OnViewSized();
      return 0;
    // Its owner is going, and with it this window: nothing more reaches the model.
    case WM_NCDESTROY:
      frame_ = view_ = notice_ = legend_ = status_ = lastFocus_ = nullptr;
      model_ = nullptr;
      break;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FrmMap::HandleViewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintView(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture and the space around it are painted at once
    case WM_SIZE:
      OnViewSized();
      return 0;
    // The arrow keys scroll the map; Tab and Esc are the window's (HandleDialogKey).
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wParam)) return 0;
      break;
    case WM_MOUSEMOVE:
      OnPointer(PointOf(lParam), wParam);
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (model_ != nullptr) model_->MapWindowEvents().OnPointerAt(std::nullopt);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
      OnButtonDown(message, PointOf(lParam), wParam);
      return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
      OnButtonUp(message, PointOf(lParam), wParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window) OnCaptureLost();
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), PointOf(lParam));
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

bool FrmMap::HandleDialogKey(MSG& message) {
  if (frame_ == nullptr || !::IsWindowVisible(frame_)) return false;
  if (message.hwnd != frame_ && ::IsChild(frame_, message.hwnd) == FALSE) return false;
  return ::IsDialogMessageW(frame_, &message) != FALSE;
}

// Esc, which the dialog keys send as IDCANCEL, clears the area or hides the window; the bar's
// lists and button set the limits.
void FrmMap::OnCommand(int id, int code) {
  if (model_ == nullptr) return;
  MapWindow& events = model_->MapWindowEvents();
  if (id == IDCANCEL) {
    events.OnEscape();
    return;
  }
  if (id == MapLimitsBar::kAnyLandmassId) {
    if (code == BN_CLICKED) events.OnAnyLandmass();
    return;
  }
  const std::optional<int> chosen = bar_.ChoiceMade(id, code);
  // A list that closes while the model is being served, as the bar is disabled, chose nothing.
  if (!chosen || inModelCall_ > 0) return;
  if (id == MapLimitsBar::kOwnerListId) {
    events.OnOwnerChosen(*chosen);
  } else {
    events.OnRiverChosen(*chosen);
  }
}

// As a dialog does, the window comes back to the control the user left it on.
void FrmMap::OnActivate(bool active) {
  if (active) return;
  const HWND focus = ::GetFocus();
  if (focus != nullptr && ::IsChild(frame_, focus) != FALSE) lastFocus_ = focus;
}

// The keys go to the control they were on while it can take them, else to the map part while it
// is shown, else to the frame itself.
void FrmMap::FocusTheMap() {
  for (const HWND part : {lastFocus_, view_}) {
    if (part != nullptr && ::IsWindowVisible(part) != FALSE && ::IsWindowEnabled(part) != FALSE) {
      ::SetFocus(part);
      return;
    }
  }
}

// + and - zoom around the middle of the map part; the arrows and the page keys scroll it as its
// scroll bars do.
bool FrmMap::OnKey(WPARAM key) {
  if (model_ == nullptr) return false;
  RECT client{};
  ::GetClientRect(view_, &client);
  const PixelPoint middle{client.right / 2, client.bottom / 2};
  switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD: model_->MapWindowEvents().OnZoom(1, middle); return true;
    case VK_OEM_MINUS:
    case VK_SUBTRACT: model_->MapWindowEvents().OnZoom(-1, middle); return true;
    case VK_LEFT: OnScroll(SB_HORZ, SB_LINELEFT); return true;
    case VK_RIGHT: OnScroll(SB_HORZ, SB_LINERIGHT); return true;
    case VK_UP: OnScroll(SB_VERT, SB_LINEUP); return true;
    case VK_DOWN: OnScroll(SB_VERT, SB_LINEDOWN); return true;
    case VK_PRIOR: OnScroll(SB_VERT, SB_PAGEUP); return true;
    case VK_NEXT: OnScroll(SB_VERT, SB_PAGEDOWN); return true;
    default: return false;
  }
}

// The bar moves as asked, as far as its range lets it; the model hears where the map part now
// starts.
void FrmMap::OnScroll(int bar, int request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(view_, bar, &info);
  const int line = ::MulDiv(16, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  ::SetScrollInfo(view_, bar, &info, TRUE);
  const PixelPoint now = ScrollPosition();
  if (now == offset_) return;
  offset_ = now;
  ::InvalidateRect(view_, nullptr, FALSE);
  if (model_ != nullptr) model_->MapWindowEvents().OnScrolled(offset_);
}

// The pointer over the map part: the pixel of the picture under it, or nothing where the part
// shows no picture. With the middle or right button held, a drag, which pans the map; with the
// left one, the model draws the area from where it was pressed.
void FrmMap::OnPointer(POINT inView, WPARAM buttons) {
  if (model_ == nullptr) return;
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, view_, 0};
    trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
  }
  if (panFrom_ && (buttons & (MK_MBUTTON | MK_RBUTTON)) != 0) {
    const POINT from = *panFrom_;
    panFrom_ = inView;
    if (inView.x != from.x || inView.y != from.y) {
      model_->MapWindowEvents().OnDragged(static_cast<int>(inView.x - from.x), static_cast<int>(inView.y - from.y));
    }
  }
  if (leftHeldAt_ && (buttons & MK_LBUTTON) != 0) leftHeldAt_ = inView;
  const PixelSize picture = bitmap_.Size();
  const PixelPoint at = InPicture(inView);
  const bool onPicture = at.X >= 0 && at.Y >= 0 && at.X < picture.Width && at.Y < picture.Height &&
                         ::IsWindowVisible(view_) && inView.x >= 0 && inView.y >= 0;
  model_->MapWindowEvents().OnPointerAt(onPicture ? std::optional<PixelPoint>(at) : std::nullopt);
}

// The map part takes the keys and follows the pointer until every button is let go.
void FrmMap::OnButtonDown(UINT message, POINT inView, WPARAM buttons) {
  ::SetFocus(view_);
  ::SetCapture(view_);
  if (message != WM_LBUTTONDOWN) {
    panFrom_ = inView;
    return;
  }
  leftHeldAt_ = inView;
  if (model_ != nullptr) model_->MapWindowEvents().OnPressed(InPicture(inView), (buttons & MK_SHIFT) != 0);
}

void FrmMap::OnButtonUp(UINT message, POINT inView, WPARAM buttons) {
  if (message == WM_LBUTTONUP && leftHeldAt_) {
    leftHeldAt_.reset();
    if (model_ != nullptr) model_->MapWindowEvents().OnReleased(InPicture(inView));
  }
  if ((buttons & (MK_MBUTTON | MK_RBUTTON)) == 0) panFrom_.reset();
  if ((buttons & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)) == 0) ::ReleaseCapture();
}

// The pointer taken by another window (a dialog, another program): a pan stops, and an area being
// drawn ends where the pointer was last, as if the button were let go there.
void FrmMap::OnCaptureLost() {
  panFrom_.reset();
  if (!leftHeldAt_) return;
  const POINT last = *leftHeldAt_;
  leftHeldAt_.reset();
  if (model_ != nullptr) model_->MapWindowEvents().OnReleased(InPicture(last));
}

PixelPoint FrmMap::InPicture(POINT inView) const {
  return {static_cast<int>(inView.x) + offset_.X, static_cast<int>(inView.y) + offset_.Y};
}

// Whole notches zoom, around the point under the pointer; a finer wheel's turns add up to them.
void FrmMap::OnWheel(int delta, POINT onScreen) {
  if (model_ == nullptr) return;
  wheelTurned_ += delta;
  const int notches = wheelTurned_ / WHEEL_DELTA;
  wheelTurned_ %= WHEEL_DELTA;
  if (notches == 0) return;
  POINT inView = onScreen;
  ::ScreenToClient(view_, &inView);
  model_->MapWindowEvents().OnZoom(notches, {static_cast<int>(inView.x), static_cast<int>(inView.y)});
}

// A size that comes while the bars are being set, or while the model is being served, is told
// once that is done.
void FrmMap::OnViewSized() {
  if (inModelCall_ > 0 || updatingScrollBars_) {
    ::PostMessageW(frame_, kViewSized, 0, 0);
    return;
  }
  UpdateScrollBars();
  ForwardViewSize();
}

// The model hears the map part's size, and where it starts if the bars moved with it.
void FrmMap::ForwardViewSize() {
  if (model_ == nullptr || view_ == nullptr) return;
  RECT client{};
  ::GetClientRect(view_, &client);
  const PixelSize viewport{static_cast<int>(client.right), static_cast<int>(client.bottom)};
  if (!toldViewport_ || toldViewport_->Width != viewport.Width || toldViewport_->Height != viewport.Height) {
    toldViewport_ = viewport;
    model_->MapWindowEvents().OnResized(viewport);
  }
  const PixelPoint now = ScrollPosition();
  if (now == offset_) return;
  offset_ = now;
  ::InvalidateRect(view_, nullptr, FALSE);
  model_->MapWindowEvents().OnScrolled(offset_);
}

PixelPoint FrmMap::ScrollPosition() const {
  return {::GetScrollPos(view_, SB_HORZ), ::GetScrollPos(view_, SB_VERT)};
}

void FrmMap::PaintView(HWND view) {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(view, &paint);
  bitmap_.Draw(dc, paint.rcPaint, offset_, ::GetSysColorBrush(COLOR_APPWORKSPACE));
  ::EndPaint(view, &paint);
}

}  // namespace tilewright::win32
