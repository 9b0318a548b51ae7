/*
 * Starts a Windows program the way a user or a script would, optionally sending its standard
 * output and errors to files, then lets a test wait for it to end or for one of its windows to
 * appear, and read back what it wrote; the destructor ends a program still running.
 */
#include "support/started_program.h"

#include <stdexcept>

#include "support/save_builder.h"

namespace tilewright::testing {
namespace {

// One argument, quoted so that CommandLineToArgvW and the C runtime read it back unchanged.
std::wstring Quoted(const std::wstring& argument) {
  // An argument without spaces, tabs, newlines or quotes goes in as it is; an empty one becomes a
  // pair of quotes.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote escape it; elsewhere they stand for themselves.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

HANDLE Inheritable(const std::filesystem::path& path, DWORD access, DWORD creation) {
  // The handles are inheritable so the child receives them, and shared for reading and writing so
  // the test can read the files while the child writes.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, creation,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path.string());
  return handle;
}

std::string Text(const std::filesystem::path& path) {
  // A missing file, as when the program was started without output files, reads as an empty
  // string.
  if (!std::filesystem::exists(path)) return {};
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

StartedProgram::StartedProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                               const std::filesystem::path& outputTo)
    : outputTo_(outputTo) {
  std::wstring commandLine = Quoted(program.wstring());
  for (const std::wstring& argument : arguments) commandLine += L' ' + Quoted(argument);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // Without output files, no standard handles at all, as the desktop starts a program.
  startup.dwFlags = STARTF_USESTDHANDLES;
  BOOL inherit = FALSE;
  if (!outputTo.empty()) {
    startup.hStdInput = Inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = Inheritable(outputTo / "stdout.txt", GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = Inheritable(outputTo / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
    inherit = TRUE;
  }
  const BOOL started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, inherit, 0, nullptr,
                                        nullptr, &startup, &process_);
  if (inherit) {
    // The parent's handles are closed whether or not the start succeeded; a started child keeps
    // its own inherited copies.
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) ::CloseHandle(handle);
  }
  if (!started) throw std::runtime_error("cannot start " + program.string());
}

StartedProgram::~StartedProgram() {
  // A program still running is ended with exit code 99 before its handles are closed.
  if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_.hProcess, 99);
  ::CloseHandle(process_.hThread);
  ::CloseHandle(process_.hProcess);
}

int StartedProgram::Wait(DWORD milliseconds) {
  if (::WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  if (!::GetExitCodeProcess(process_.hProcess, &code)) return -1;
  // Codes from 0xC0000000 up are exceptions that ended the program.
  return code < 0xC0000000 ? static_cast<int>(code) : -1;
}

HWND StartedProgram::WaitForWindow(const wchar_t* title, const wchar_t* windowClass, DWORD milliseconds) const {
  const ULONGLONG until = ::GetTickCount64() + milliseconds;
  // Polls every 50 ms; each pass walks the top-level windows matching the class and title, and
  // returns the first visible one owned by this process.
  while (::GetTickCount64() < until) {
    HWND window = nullptr;
    while ((window = ::FindWindowExW(nullptr, window, windowClass, title)) != nullptr) {
      DWORD owner = 0;
      ::GetWindowThreadProcessId(window, &owner);
      if (owner == process_.dwProcessId && ::IsWindowVisible(window)) return window;
    }
    ::Sleep(50);
  }
  return nullptr;
}

std::string StartedProgram::Out() const { return Text(outputTo_ / "stdout.txt"); }

std::string StartedProgram::Err() const { return Text(outputTo_ / "stderr.txt"); }

}  // namespace tilewright::testing
