#pragma once

#include <windows.h>

#include "window_win32/win32_handles.h"

namespace tilewright::win32 {

// The font the system uses for the texts of message boxes and dialogs, at `dpi` dots per inch:
// what a native window's controls are drawn with.
UniqueFont CreateMessageFont(UINT dpi);

// The height of a line of text in `font`, in pixels, as a control draws it.
int TextHeight(HDC dc, HFONT font);

}  // namespace tilewright::win32
