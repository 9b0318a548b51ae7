#pragma once

#include <windows.h>

#include <string>

#include "window_model/open_dialog.h"

namespace tilewright::win32 {

// The filter list as the common dialog takes it: description and patterns in turn, each ended
// by a NUL, the whole ended by one more.
std::wstring CommonDialogFilter(const OpenDialogRequest& request);

// The platform's open-file dialog, modal over `owner`, as the window model asks for it: its
// filters, the one shown first, where it opens; one existing file, no read-only check box.
OpenDialogAnswer ShowOpenFileDialog(HWND owner, const OpenDialogRequest& request);

}  // namespace tilewright::win32
