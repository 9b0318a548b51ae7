// Where the controls stand: the design's twips turned into pixels at the window's DPI, the whole
// design scaled up where the message font needs more room than it gives.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "window_model/design_layout.h"
#include "window_win32/control_sizes.h"
#include "window_win32/frm_main.h"
#include "window_win32/message_font.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {
namespace {

std::vector<std::wstring> WideTexts(const std::vector<std::string>& texts) {
  std::vector<std::wstring> wide;
  for (const std::string& text : texts) wide.push_back(Wide(text));
  return wide;
}

int WindowHeight(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return static_cast<int>(rect.bottom - rect.top);
}

// The height of a closed drop-down list is the system's: it follows from the height of its
// selection field, which is set so that the combo stands exactly `height` high. What the field
// adds around the height it is given differs between versions of the control, so the result is
// measured and the request corrected.
void SetClosedHeight(HWND combo, int height) {
  if (WindowHeight(combo) == height) return;
  const auto field = static_cast<int>(::SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  int request = field - (WindowHeight(combo) - height);
  for (int tries = 0; tries < 3 && request > 0; ++tries) {
    ::SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
    const int now = WindowHeight(combo);
    if (now == height) return;
    request += height - now;
  }
}

// Sizes the window so that its client area is `width` x `height`: the border and the menu bar
// are the system's, worked out for the DPI and corrected by what the window then measures (a
// menu bar too long for the width takes two lines).
void SetClientSize(HWND window, int width, int height, UINT dpi) {
  RECT now{};
  ::GetClientRect(window, &now);
  if (now.right == width && now.bottom == height) return;
  RECT outer{0, 0, width, height};
  ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)),
                             ::GetMenu(window) != nullptr ? TRUE : FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
  SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  for (int tries = 0; tries < 3; ++tries) {
    ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    ::GetClientRect(window, &client);
    if (client.right == width && client.bottom == height) return;
    size.cx += width - client.right;
    size.cy += height - client.bottom;
  }
}

// What each control needs to show its texts whole, measured with the font they all draw with.
class MeasuredControls final : public ControlMeasure {
 public:
  MeasuredControls(const FrmMain& window, HFONT font, UINT dpi) : window_(window), texts_(font, dpi) {}

  PixelSize Needed(Control control, const std::vector<std::string>& texts) const override {
    const HWND child = window_.Child(control);
    switch (RowOf(control).Kind) {
      case ControlKind::Label:
      case ControlKind::CentredLabel: return NeededLabelSize(WideTexts(texts), texts_);
      case ControlKind::PathBox: return NeededEditSize(texts_);
      case ControlKind::Button: return NeededButtonSize(child, texts_);
      case ControlKind::TabStrip: {
        PixelSize tab;
        for (const std::string& caption : texts) {
          const PixelSize needed = NeededTabSize(Wide(caption), texts_);
          tab = {std::max(tab.Width, needed.Width), std::max(tab.Height, needed.Height)};
        }
        return tab;
      }
      case ControlKind::Frame: return NeededFrameSize(child, texts_);
      case ControlKind::DropDown: return NeededComboSize(child, texts_);
      case ControlKind::List: return NeededListSize(child, WideTexts(texts), texts_);
    }
    return {};
  }

 private:
  const FrmMain& window_;
  TextMeasure texts_;
};

}  // namespace

// The scale the window starts at before anything is measured: the DPI's own, at which a twip
// keeps its size on every display.
double FrmMain::LeastScale() const { return static_cast<double>(dpi_) / USER_DEFAULT_SCREEN_DPI; }

// The message font at `dpi`, given to every control.
void FrmMain::TakeFont(UINT dpi) {
  dpi_ = dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
  // The controls take the new font before the old one is deleted.
  UniqueFont font = CreateMessageFont(dpi_);
  for (const HWND child : children_) {
    if (child != nullptr) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  }
  font_ = std::move(font);
}

void FrmMain::LayOut(UINT dpi) {
  if (!font_ || dpi != dpi_) TakeFont(dpi);
  // The smallest scale of the design at which every control shows its content whole, and never
  // less than the DPI asks: a twip is a twentieth of a point at any DPI.
  scale_ = MeasuredDesignScale(MeasuredControls(*this, font_.Get(), dpi_), LeastScale());
  PlaceControls();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

// A control already where the scale puts it stays: each move is a call into the system.
void FrmMain::PlaceControls() {
  for (const ControlRow& row : ControlRows()) {
    const PixelRect rect = WindowRectOf(row.Id, scale_);
    PixelRect& placed = placed_[static_cast<std::size_t>(row.Id)];
    if (rect == placed) continue;
    ::MoveWindow(Child(row.Id), rect.Left, rect.Top, rect.Width, rect.Height, FALSE);
    placed = rect;
  }
  SetClosedHeight(Child(Control::cboAddRemove), PlacedInParent(Control::cboAddRemove, scale_).Height);
  // Tabs shown keep their share of the strip at the new scale.
  if (tabWidthTwips_ > 0) SizeMapTabs();

  // The client area is the design's; the window around it is the system's for this DPI.
  const PixelRect client = ToPixels(kDesignClient, scale_);
  SetClientSize(Handle(), client.Width, client.Height, dpi_);
}

PixelRect FrmMain::WindowRectOf(Control control, double scale) {
  PixelRect rect = PlacedInClient(control, scale);
  // A drop-down list's height is that of its list when open: room for both items.
  if (RowOf(control).Kind == ControlKind::DropDown) rect.Height *= 4;
  return rect;
}

// Fixed-width tabs, a little lower than the strip, whose base line runs along its bottom.
void FrmMain::SizeMapTabs() {
  const PixelRect strip = PlacedInParent(Control::tabMaps, scale_);
  ::SendMessageW(Child(Control::tabMaps), TCM_SETITEMSIZE, 0,
                 MAKELPARAM(ToPixels(tabWidthTwips_, scale_), strip.Height - 4));
}

void FrmMain::CentreOnMonitor() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!::GetMonitorInfoW(::MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  RECT window{};
  ::GetWindowRect(Handle(), &window);
  const RECT& area = monitor.rcWork;
  const LONG left = area.left + (area.right - area.left - (window.right - window.left)) / 2;
  const LONG top = area.top + (area.bottom - area.top - (window.bottom - window.top)) / 2;
  ::SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tilewright::win32
