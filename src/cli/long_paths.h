#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tilewright::cli {

// Paths longer than Windows opens in their ordinary form. Windows 10 and later open them when
// both the program says it can (its manifest: tilewright-cli.manifest) and the system's
// long-path switch is on, which it is not unless an administrator turned it on. The \\?\ form
// works on every Windows, switch or not, so the program gives a long path in that form. Rules on
// text alone, so they are tested on every platform; the path is made full in
// platform_windows.cpp.

// The longest full path that opens in the ordinary form: MAX_PATH, less the terminating zero.
inline constexpr std::size_t kLongestOrdinaryPath = 259;

// `fullPath`, a full path as GetFullPathNameW makes it, in the \\?\ form: \\?\C:\... for a path
// on a drive, \\?\UNC\server\share\... for one on a network share. A path already in that form,
// or a device's (\\.\), is returned as it is.
std::wstring ExtendedLengthPath(std::wstring_view fullPath);

}  // namespace tilewright::cli
