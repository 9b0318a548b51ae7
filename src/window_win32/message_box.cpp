/*
 * Shows a UTF-8 text in the system's message box, with the warning icon only for Warning.
 */
#include "window_win32/message_box.h"

#include "messages/window_texts.h"
#include "window_win32/wide_text.h"

namespace tilewright::win32 {

void ShowMessageBox(HWND owner, std::string_view text, MessageKind kind) {
  const UINT icon = kind == MessageKind::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
  ::MessageBoxW(owner, Wide(text).c_str(), Wide(kWindowTitle).c_str(), MB_OK | icon | MB_APPLMODAL);
}

}  // namespace tilewright::win32
