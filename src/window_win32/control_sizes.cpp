#include "window_win32/control_sizes.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "window_win32/message_font.h"

namespace tilewright::win32 {
namespace {

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A pixel of room each side of a text inside a field, as the field's own drawing leaves it.
constexpr int kTextMargin = 2;

}  // namespace

TextMeasure::TextMeasure(HFONT font, UINT dpi) : dc_(::CreateCompatibleDC(nullptr)), dpi_(dpi) {
  lineHeight_ = TextHeight(dc_.Get(), font);
  original_ = ::SelectObject(dc_.Get(), font);
}

TextMeasure::~TextMeasure() { ::SelectObject(dc_.Get(), original_); }

SIZE TextMeasure::Size(const std::wstring& text) const {
  SIZE size{};
  ::GetTextExtentPoint32W(dc_.Get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

int TextMeasure::Widest(const std::vector<std::wstring>& texts) const {
  int widest = 0;
  for (const std::wstring& text : texts) widest = std::max(widest, static_cast<int>(Size(text).cx));
  return widest;
}

PixelSize NeededButtonSize(HWND button, const TextMeasure& measure) {
  SIZE ideal{};
  if (::SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != FALSE && ideal.cx > 0) {
    return {static_cast<int>(ideal.cx), static_cast<int>(ideal.cy)};
  }
  // Buttons older than common controls 6 cannot say: the caption inside a raised edge.
  const SIZE caption = measure.Size(TextOf(button));
  return {static_cast<int>(caption.cx) + 4 * measure.Metric(SM_CXEDGE) + 2 * kTextMargin,
          static_cast<int>(caption.cy) + 2 * measure.Metric(SM_CYEDGE) + 2 * kTextMargin};
}

PixelSize NeededLabelSize(const std::vector<std::wstring>& texts, const TextMeasure& measure) {
  return {measure.Widest(texts), measure.LineHeight()};
}

PixelSize NeededEditSize(const TextMeasure& measure) {
  return {0, measure.LineHeight() + 2 * measure.Metric(SM_CYEDGE) + kTextMargin};
}

PixelSize NeededComboSize(HWND combo, const TextMeasure& measure) {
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
  return {measure.Widest(items) + around + 2 * kTextMargin, measure.LineHeight() + aroundHeight};
}

PixelSize NeededListSize(HWND list, const std::vector<std::wstring>& rows, const TextMeasure& measure) {
  const int border = 2 * measure.Metric(SM_CXEDGE);
  const auto rowHeight = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  return {measure.Widest(rows) + 2 * kTextMargin + measure.Metric(SM_CXVSCROLL) + border,
          std::max(rowHeight, measure.LineHeight()) + border};
}

PixelSize NeededTabSize(const std::wstring& caption, const TextMeasure& measure) {
  // The strip's padding around a caption is three edges across and one and a half down.
  const SIZE text = measure.Size(caption);
  return {static_cast<int>(text.cx) + 6 * measure.Metric(SM_CXEDGE),
          static_cast<int>(text.cy) + 3 * measure.Metric(SM_CYEDGE) + 2 * measure.Metric(SM_CYEDGE)};
}

PixelSize NeededFrameSize(HWND frame, const TextMeasure& measure) {
  // The title stands in the top edge, indented from the frame's corner on both sides.
  const SIZE title = measure.Size(TextOf(frame));
  return {static_cast<int>(title.cx) + 8 * measure.Metric(SM_CXEDGE), static_cast<int>(title.cy) + kTextMargin};
}

}  // namespace tilewright::win32
