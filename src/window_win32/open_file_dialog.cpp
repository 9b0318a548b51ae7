#include "window_win32/open_file_dialog.h"

// windows.h first: the other system headers build on it.
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "window_win32/wide_text.h"
#include "window_win32/win32_handles.h"

namespace tilewright::win32 {
namespace {

// Room for the longest path the system allows, so that a long path is never cut.
constexpr DWORD kPathRoom = 32768;

using GetOpenFileNameFunction = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common dialogs' library is loaded when the dialog is first shown, not when the program
// starts: with what it brings along (the printing libraries) it made the start a quarter slower.
// Only from the system's own folder, so no file beside the program can stand in for it.
GetOpenFileNameFunction CommonOpenDialog() {
  static const GetOpenFileNameFunction function = [] {
    static const UniqueModule library(::LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!library) return GetOpenFileNameFunction{};
    return reinterpret_cast<GetOpenFileNameFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library.Get(), "GetOpenFileNameW")));
  }();
  return function;
}

}  // namespace

std::wstring CommonDialogFilter(const OpenDialogRequest& request) {
  std::wstring filter;
  for (const FilterPair& pair : request.Filters) {
    filter += Wide(pair.Description);
    filter += L'\0';
    filter += Wide(pair.Patterns);
    filter += L'\0';
  }
  filter += L'\0';
  return filter;
}

OpenDialogAnswer ShowOpenFileDialog(HWND owner, const OpenDialogRequest& request) {
  const std::wstring filter = CommonDialogFilter(request);
  const std::wstring folder = request.Folder.wstring();
  std::vector<wchar_t> file(kPathRoom, L'\0');  // empty: every showing starts without a name

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(request.FilterIndex + 1);  // counted from 1
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = kPathRoom;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  // One existing file, no read-only check box; and the program's working folder stays as it is.
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

  OpenDialogAnswer answer{std::nullopt, request.FilterIndex, request.Folder};
  // Cancelled, or the dialog could not be shown: either way nothing was chosen.
  const GetOpenFileNameFunction getOpenFileName = CommonOpenDialog();
  if (getOpenFileName == nullptr || !getOpenFileName(&dialog)) return answer;
  answer.File = std::filesystem::path(file.data());
  if (dialog.nFilterIndex >= 1) answer.FilterIndex = static_cast<int>(dialog.nFilterIndex) - 1;
  answer.Folder = answer.File->parent_path();
  return answer;
}

}  // namespace tilewright::win32
