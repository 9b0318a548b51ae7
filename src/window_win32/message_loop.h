#pragma once

#include "window_win32/frm_main.h"

namespace tilewright::win32 {

// Hands the thread's messages to the window until the program is told to end; returns the
// exit code it was given.
int RunMessageLoop(FrmMain& window);

// Handles the messages waiting now, as the loop would, and returns without waiting for more:
// false once the program has been told to end.
bool HandleWaitingMessages(FrmMain& window);

}  // namespace tilewright::win32
