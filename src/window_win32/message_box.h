#pragma once

#include <windows.h>

#include <string_view>

namespace tilewright::win32 {

enum class MessageKind { Warning, Information };

// A modal message box over `owner`, captioned with the window's title, with one OK button and
// the icon of its kind.
void ShowMessageBox(HWND owner, std::string_view text, MessageKind kind);

}  // namespace tilewright::win32
