#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tilewright::testing {

// A program started by a test, as a user or a script starts it on Windows.
class StartedProgram {
 public:
  // Starts `program` with `arguments` (no shell in between). With `outputTo` its output and
  // error output go to files there; without, it has none, as when started from a shortcut.
  StartedProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                 const std::filesystem::path& outputTo = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  DWORD Id() const { return process_.dwProcessId; }
  // Waits for its end; its exit code, or -1 when it did not end within `milliseconds` or ended
  // by an exception (such as an access violation).
  int Wait(DWORD milliseconds = 30000);
  // Its top-level window titled `title` once shown, or null after `milliseconds`.
  HWND WaitForWindow(const wchar_t* title, const wchar_t* windowClass = nullptr, DWORD milliseconds = 30000) const;

  std::string Out() const;
  std::string Err() const;

 private:
  PROCESS_INFORMATION process_{};
  std::filesystem::path outputTo_;
};

}  // namespace tilewright::testing
