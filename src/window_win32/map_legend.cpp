/*
 * Measures the legend entries and paints them as coloured squares with their text in a column.
 * Measure must run before Paint with the same font: it sets the line height and the width that
 * Paint lays each row out by.
 */
#include "window_win32/map_legend.h"

#include <algorithm>

#include "window_win32/message_font.h"
#include "window_win32/wide_text.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

void MapLegend::Measure(HWND window, HFONT font) {
  const WindowDc dc(window);
  // The height of a line in this font sets both the square's size and the room after it.
  line_ = TextHeight(dc.Get(), font);
  const SelectedObject selected(dc.Get(), font);
  int widest = 0;
  for (const LegendEntry& entry : entries_) {
    const std::wstring text = Wide(entry.Text);
    SIZE size{};
    ::GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  // The square, a half line of room, the text.
  width_ = line_ + line_ / 2 + widest;
}

void MapLegend::Paint(HDC dc, const RECT& area, HFONT font) const {
  ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
  const SelectedObject selected(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  const HBRUSH edge = ::GetSysColorBrush(COLOR_WINDOWFRAME);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int left = area.left + Margin();
    const int top = area.top + Margin() + static_cast<int>(i) * RowHeight();
    // Two pixels shorter than a line and starting a pixel down, the square leaves a pixel free
    // above and below it in its line.
    const int square = line_ - 2;
    const RECT swatch{left, top + 1, left + square, top + 1 + square};
    const picture::Rgb& colour = entries_[i].Colour;
    const Owned<HBRUSH, DeleteObjectRelease> brush(::CreateSolidBrush(RGB(colour.R, colour.G, colour.B)));
    ::FillRect(dc, &swatch, brush.Get());
    // An edge, so that a colour near the window's own still shows its square.
    ::FrameRect(dc, &swatch, edge);
    // The text starts where Measure left room for it, a line and a half past the square's left
    // edge.
    RECT text{left + line_ + line_ / 2, top, left + width_, top + line_};
    const std::wstring wide = Wide(entries_[i].Text);
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
}

}  // namespace tilewright::win32
