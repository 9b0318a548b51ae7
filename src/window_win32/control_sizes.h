#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "window_model/design_layout.h"

namespace tilewright::win32 {

// The size each kind of control needs to show its content whole, measured with the font the
// control was given and the system's metrics at `dpi`, so that a new caption, font or DPI is
// measured as it is. A side of 0 needs no room.

// The caption with the button's margins and frame, as the button itself works it out.
PixelSize NeededButtonSize(HWND button, UINT dpi);
// The widest of the texts the label shows in turn.
PixelSize NeededLabelSize(HWND label, const std::vector<std::wstring>& texts);
// One line of text inside the box's border; any width will do, a long path scrolls.
PixelSize NeededEditSize(HWND edit, UINT dpi);
// The widest item beside the drop-down arrow, one line high inside the border.
PixelSize NeededComboSize(HWND combo);
// The widest of the rows beside a vertical scroll bar, and one row high, inside the border.
PixelSize NeededListSize(HWND list, const std::vector<std::wstring>& rows, UINT dpi);
// One tab with this caption and the strip's padding.
PixelSize NeededTabSize(HWND tabs, const std::wstring& caption, UINT dpi);
// The frame's title: its width, and the height it takes above the frame's contents.
PixelSize NeededFrameSize(HWND frame, UINT dpi);

}  // namespace tilewright::win32
