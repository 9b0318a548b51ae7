#pragma once

#include <windows.h>

#include <vector>

#include "window_model/map_window_view.h"

namespace tilewright::win32 {

// The map window's legend: each colour of the picture in a small square, beside what it shows,
// one under the other.
class MapLegend {
 public:
  void SetEntries(std::vector<LegendEntry> entries) { entries_ = std::move(entries); }
  // Measures the entries in `font`, as `window` draws them.
  void Measure(HWND window, HFONT font);
  // The room it takes, as measured.
  int Width() const { return entries_.empty() ? 0 : width_ + 2 * Margin(); }
  int Height() const { return static_cast<int>(entries_.size()) * RowHeight() + 2 * Margin(); }
  void Paint(HDC dc, const RECT& area, HFONT font) const;

 private:
  int RowHeight() const { return line_ + line_ / 3; }
  int Margin() const { return line_ / 2; }

  std::vector<LegendEntry> entries_;
  int line_ = 0;   // the height of a line of text
  int width_ = 0;  // the width of the widest entry
};

}  // namespace tilewright::win32
