#include "window_win32/control_sizes.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "window_win32/message_font.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {
namespace {

// The font the control draws with.
HFONT FontOf(HWND control) { return reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)); }

SIZE TextSize(HWND control, const std::wstring& text) {
  const WindowDc dc(control);
  const SelectedObject font(dc.Get(), FontOf(control));
  SIZE size{};
  ::GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

int Widest(HWND control, const std::vector<std::wstring>& texts) {
  int widest = 0;
  for (const std::wstring& text : texts) widest = std::max(widest, static_cast<int>(TextSize(control, text).cx));
  return widest;
}

int LineHeight(HWND control) {
  const WindowDc dc(control);
  return TextHeight(dc.Get(), FontOf(control));
}

int Metric(int index, UINT dpi) { return ::GetSystemMetricsForDpi(index, dpi); }

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A pixel of room each side of a text inside a field, as the field's own drawing leaves it.
constexpr int kTextMargin = 2;

}  // namespace

PixelSize NeededButtonSize(HWND button, UINT dpi) {
  SIZE ideal{};
  if (::SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != FALSE && ideal.cx > 0) {
    return {static_cast<int>(ideal.cx), static_cast<int>(ideal.cy)};
  }
  // Buttons older than common controls 6 cannot say: the caption inside a raised edge.
  const SIZE caption = TextSize(button, TextOf(button));
  return {static_cast<int>(caption.cx) + 4 * Metric(SM_CXEDGE, dpi) + 2 * kTextMargin,
          static_cast<int>(caption.cy) + 2 * Metric(SM_CYEDGE, dpi) + 2 * kTextMargin};
}

PixelSize NeededLabelSize(HWND label, const std::vector<std::wstring>& texts) {
  return {Widest(label, texts), LineHeight(label)};
}

PixelSize NeededEditSize(HWND edit, UINT dpi) {
  return {0, LineHeight(edit) + 2 * Metric(SM_CYEDGE, dpi) + kTextMargin};
}

PixelSize NeededComboSize(HWND combo) {
  std::vector<std::wstring> items;
  const auto count = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(static_cast<std::size_t>(::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1,
                      L'\0');
    item.resize(static_cast<std::size_t>(
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()))));
    items.push_back(item);
  }
  // Around the selection field: the arrow button and the borders, as the combo lays them out.
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ::GetComboBoxInfo(combo, &info);
  RECT window{};
  ::GetWindowRect(combo, &window);
  const int around = static_cast<int>((window.right - window.left) - (info.rcItem.right - info.rcItem.left));
  const int aroundHeight = static_cast<int>((window.bottom - window.top) - (info.rcItem.bottom - info.rcItem.top));
  return {Widest(combo, items) + around + 2 * kTextMargin, LineHeight(combo) + aroundHeight};
}

PixelSize NeededListSize(HWND list, const std::vector<std::wstring>& rows, UINT dpi) {
  const int border = 2 * Metric(SM_CXEDGE, dpi);
  const auto rowHeight = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  return {Widest(list, rows) + 2 * kTextMargin + Metric(SM_CXVSCROLL, dpi) + border,
          std::max(rowHeight, LineHeight(list)) + border};
}

PixelSize NeededTabSize(HWND tabs, const std::wstring& caption, UINT dpi) {
  // The strip's padding around a caption is three edges across and one and a half down.
  const SIZE text = TextSize(tabs, caption);
  return {static_cast<int>(text.cx) + 6 * Metric(SM_CXEDGE, dpi),
          static_cast<int>(text.cy) + 3 * Metric(SM_CYEDGE, dpi) + 2 * Metric(SM_CYEDGE, dpi)};
}

PixelSize NeededFrameSize(HWND frame, UINT dpi) {
  // The title stands in the top edge, indented from the frame's corner on both sides.
  const SIZE title = TextSize(frame, TextOf(frame));
  return {static_cast<int>(title.cx) + 8 * Metric(SM_CXEDGE, dpi), static_cast<int>(title.cy) + kTextMargin};
}

}  // namespace tilewright::win32
