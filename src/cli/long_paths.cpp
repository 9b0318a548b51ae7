/*
 * Prefixes a full Windows path with \\?\; a network path \\srv\share\x drops its two leading
 * backslashes and becomes \\?\UNC\srv\share\x.
 */
#include "cli/long_paths.h"

namespace tilewright::cli {

std::wstring ExtendedLengthPath(std::wstring_view fullPath) {
  if (fullPath.starts_with(L"\\\\?\\") || fullPath.starts_with(L"\\\\.\\")) return std::wstring(fullPath);
  if (fullPath.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + std::wstring(fullPath.substr(2));
  return L"\\\\?\\" + std::wstring(fullPath);
}

}  // namespace tilewright::cli
