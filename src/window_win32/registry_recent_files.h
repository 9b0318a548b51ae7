#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "window_model/recent_files.h"

namespace tilewright::win32 {

// Where Windows programs keep a user's settings: the registry, under the user's own key.
inline constexpr wchar_t kSettingsKey[] = L"Software\\Tilewright";

// The files loaded last, kept as the values File1 to File8 of the subkey "Recent Files" of
// `key` under `root`; tests give a key of their own.
std::shared_ptr<RecentFilesStore> RegistryRecentFiles(HKEY root, std::wstring key);

}  // namespace tilewright::win32
