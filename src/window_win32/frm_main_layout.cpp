// Where the controls stand: the design's twips turned into pixels at the window's DPI, the whole
// design scaled up where the message font needs more room than it gives.
// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include "editing/improvement_rows.h"
#include "messages/window_texts.h"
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

DesignFit Fit(const PixelSize& needed, const DesignRect& room) { return DesignFit{needed, room.Width, room.Height}; }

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
  const auto field = static_cast<int>(::SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  int request = field - (WindowHeight(combo) - height);
  for (int tries = 0; tries < 3 && request > 0; ++tries) {
    ::SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), request);
    const int now = WindowHeight(combo);
    if (now == height) return;
    request += height - now;
  }
}

// Sizes the window so that its client area is `width` x `height`: the border is the system's,
// worked out for the DPI and corrected by what the window then measures.
void SetClientSize(HWND window, int width, int height, UINT dpi) {
  RECT outer{0, 0, width, height};
  ::AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
  SIZE size{outer.right - outer.left, outer.bottom - outer.top};
  for (int tries = 0; tries < 2; ++tries) {
    ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    ::GetClientRect(window, &client);
    if (client.right == width && client.bottom == height) return;
    size.cx += width - client.right;
    size.cy += height - client.bottom;
  }
}

}  // namespace

void FrmMain::LayOut(UINT dpi) {
  dpi_ = dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
  // The controls take the new font before the old one is deleted.
  UniqueFont font = CreateMessageFont(dpi_);
  for (const HWND child : children_) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  font_ = std::move(font);
  scale_ = MeasureScale(dpi_);
  PlaceControls();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

// The smallest scale of the design at which every control shows its content whole, and never
// less than the DPI asks: a twip is a twentieth of a point at any DPI. Texts a control shows
// only later are measured from where they come from.
double FrmMain::MeasureScale(UINT dpi) const {
  const std::vector<std::wstring> applyRows = WideTexts(ApplyRowTexts(kMostMaps));
  const std::vector<std::wstring> improveRows = WideTexts(ImproveRowTexts(kMostMaps));
  PixelSize tab;
  for (int map = 1; map <= kMostMaps; ++map) {
    const PixelSize needed = NeededTabSize(Child(Control::tabMaps), Wide(MapTabCaption(map)), dpi);
    tab = {std::max(tab.Width, needed.Width), std::max(tab.Height, needed.Height)};
  }
  const std::vector<std::wstring> toFrom = {Wide(ToFromText(AddOrRemove::Add)), Wide(ToFromText(AddOrRemove::Remove))};
  const auto label = [this](Control control) {
    return NeededLabelSize(Child(control), {Wide(CaptionOf(control))});
  };
  const auto button = [this, dpi](Control control) { return Fit(NeededButtonSize(Child(control), dpi), DesignOf(control)); };

  return DesignScale(
      {
          Fit(label(Control::lblFile), design::lblFile),
          Fit(NeededEditSize(Child(Control::txtFile), dpi), design::txtFile),
          button(Control::cmdBrowse),
          // Tabs are narrowest with the most maps.
          DesignFit{tab, TabWidth(design::tabMaps.Width, kMostMaps), design::tabMaps.Height},
          // The frame's title stands above its first control.
          Fit(NeededFrameSize(Child(Control::fraImprove), dpi), {0, 0, design::fraImprove.Width, design::cboAddRemove.Top}),
          Fit(NeededComboSize(Child(Control::cboAddRemove)), design::cboAddRemove),
          Fit(label(Control::lblApply), design::lblApply),
          Fit(NeededLabelSize(Child(Control::lblToFrom), toFrom), design::lblToFrom),
          Fit(NeededListSize(Child(Control::lstApply), applyRows, dpi), design::lstApply),
          Fit(NeededListSize(Child(Control::lstImprove), improveRows, dpi), design::lstImprove),
          button(Control::cmdOK),
          button(Control::cmdCancel),
          button(Control::cmdApply),
          button(Control::cmdHelp),
      },
      static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI);
}

void FrmMain::PlaceControls() {
  const PixelRect frame = ToPixels(design::fraImprove, scale_);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const auto control = static_cast<Control>(i);
    PixelRect rect = ToPixels(DesignOf(control), scale_);
    if (IsInFrame(control)) {
      rect.Left += frame.Left;
      rect.Top += frame.Top;
    }
    // A drop-down list's height is that of its list when open: room for both items.
    const int height = control == Control::cboAddRemove ? rect.Height * 4 : rect.Height;
    ::MoveWindow(children_[i], rect.Left, rect.Top, rect.Width, height, FALSE);
  }
  SetClosedHeight(Child(Control::cboAddRemove), ToPixels(design::cboAddRemove.Height, scale_));
  // Tabs shown keep their share of the strip at the new scale.
  if (tabWidthTwips_ > 0) {
    const PixelRect strip = ToPixels(design::tabMaps, scale_);
    ::SendMessageW(Child(Control::tabMaps), TCM_SETITEMSIZE, 0,
                   MAKELPARAM(ToPixels(tabWidthTwips_, scale_), strip.Height - 4));
  }

  // The client area is the design's; the window around it is the system's for this DPI.
  const PixelRect client = ToPixels(design::Client, scale_);
  SetClientSize(Handle(), client.Width, client.Height, dpi_);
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
