/*
 * Writes a command-line answer to the process's standard output or error handle, turning each line
 * end into CR LF. A message box is shown instead when there is no such handle or the write fails.
 */
#include "app_win32/command_line_answer.h"

#include <windows.h>

#include "window_win32/message_box.h"

namespace tilewright::win32 {

void ShowCommandLineAnswer(const std::string& text, bool isError) {
  const HANDLE output = ::GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE) {
    // UTF-8 with Windows' line ends, as tilewright-cli writes.
    std::string lines;
    // Example: "a\nb" becomes "a\r\nb\r\n", since the appended newline ends the last line too.
    for (const char c : text + "\n") {
      if (c == '\n') lines += '\r';
      lines += c;
    }
    DWORD written = 0;
    if (::WriteFile(output, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr)) return;
  }
  ShowMessageBox(nullptr, text, isError ? MessageKind::Warning : MessageKind::Information);
}

}  // namespace tilewright::win32
