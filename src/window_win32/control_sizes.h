#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "window_model/design_layout.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// Texts measured as the controls draw them, in the font they were given, on one device context
// for them all: a context of each control's own would cost a call into the system each, and
// before the window is shown they add up.
class TextMeasure {
 public:
  TextMeasure(HFONT font, UINT dpi);
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  SIZE Size(const std::wstring& text) const;
  int Widest(const std::vector<std::wstring>& texts) const;
  int LineHeight() const { return lineHeight_; }
  // A system metric at this DPI.
  int Metric(int index) const { return ::GetSystemMetricsForDpi(index, dpi_); }

 private:
  struct DeleteDcRelease {
    void operator()(HDC dc) const { ::DeleteDC(dc); }
  };
  Owned<HDC, DeleteDcRelease> dc_;
  HGDIOBJ original_ = nullptr;
  UINT dpi_;
  int lineHeight_ = 0;
};

// The size each kind of control needs to show its content whole, measured with the font the
// control draws with and the system's metrics at its DPI, so that a new caption, font or DPI
// is measured as it is. A side of 0 needs no room.

// The caption with the button's margins and frame, as the button itself works it out.
PixelSize NeededButtonSize(HWND button, const TextMeasure& measure);
// The widest of the texts the label shows in turn.
PixelSize NeededLabelSize(const std::vector<std::wstring>& texts, const TextMeasure& measure);
// One line of text inside the box's border; any width will do, a long path scrolls.
PixelSize NeededEditSize(const TextMeasure& measure);
// The widest item beside the drop-down arrow, one line high inside the border.
PixelSize NeededComboSize(HWND combo, const TextMeasure& measure);
// The widest of the rows beside a vertical scroll bar, and one row high, inside the border.
PixelSize NeededListSize(HWND list, const std::vector<std::wstring>& rows, const TextMeasure& measure);
// One tab with this caption and the strip's padding.
PixelSize NeededTabSize(const std::wstring& caption, const TextMeasure& measure);
// The frame's title: its width, and the height it takes above the frame's contents.
PixelSize NeededFrameSize(HWND frame, const TextMeasure& measure);

}  // namespace tilewright::win32
