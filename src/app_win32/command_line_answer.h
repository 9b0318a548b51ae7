#pragma once

#include <string>

namespace tilewright::win32 {

// The answer to --help, --version or a wrong command line. A program with a window has no
// console of its own: the answer goes where its output or error output was sent, and into a
// message box when they were sent nowhere, as when it was started from a shortcut.
void ShowCommandLineAnswer(const std::string& text, bool isError);

}  // namespace tilewright::win32
