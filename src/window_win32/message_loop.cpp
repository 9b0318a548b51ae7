/*
 * Passes each message to the window's shortcut and dialog-key handling before it is translated and
 * dispatched.
 */
#include "window_win32/message_loop.h"

namespace tilewright::win32 {
namespace {

void Dispatch(FrmMain& window, MSG& message) {
  // A shortcut goes first, so its key never reaches dialog navigation or a control.
  if (window.HandleShortcut(message)) return;
  if (window.HandleDialogKey(message)) return;
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

}  // namespace

int RunMessageLoop(FrmMain& window) {
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(window, message);
  return static_cast<int>(message.wParam);
}

bool HandleWaitingMessages(FrmMain& window) {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    Dispatch(window, message);
  }
  return true;
}

}  // namespace tilewright::win32
