// The Windows program's start: reads its command line, creates the window and runs it.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app_win32/command_line_answer.h"
#include "app_win32/resource_ids.h"
#include "window_model/command_line.h"
#include "window_win32/frm_main.h"
#include "window_win32/message_loop.h"
#include "window_win32/registry_recent_files.h"
#include "window_win32/wide_text.h"
#include "window_win32/win32_handles.h"

namespace {

// The arguments after the program's name, from the wide command line, in UTF-8.
std::vector<std::string> Arguments() {
  int count = 0;
  const tilewright::win32::LocalMemory<wchar_t*> argv(::CommandLineToArgvW(::GetCommandLineW(), &count));
  std::vector<std::string> arguments;
  for (int i = 1; argv && i < count; ++i) arguments.push_back(tilewright::win32::Utf8(argv.Get()[i]));
  return arguments;
}

// The program's icon on the title bar and the task bar, at the sizes of the window's monitor.
void SetIcons(HWND window) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const UINT dpi = ::GetDpiForWindow(window);
  for (const auto& [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
    const int size = ::GetSystemMetricsForDpi(metric, dpi);
    // Shared: the system keeps the icon and frees it.
    const HANDLE icon =
        ::LoadImageW(instance, MAKEINTRESOURCEW(IDI_TILEWRIGHT), IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED);
    ::SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  const tilewright::CommandLine command = tilewright::ParseCommandLine(Arguments(), TILEWRIGHT_VERSION);
  if (command.ExitCode) {
    tilewright::win32::ShowCommandLineAnswer(command.Answer, *command.ExitCode != 0);
    return *command.ExitCode;
  }
  tilewright::win32::FrmMain window({tilewright::DiskFileOpener(),
                                     tilewright::win32::RegistryRecentFiles(HKEY_CURRENT_USER, tilewright::win32::kSettingsKey),
                                     TILEWRIGHT_VERSION});
  SetIcons(window.Handle());
  if (!command.File.empty()) window.LoadWhenShown(command.File);
  window.Show(showCommand);
  return tilewright::win32::RunMessageLoop(window);
}
