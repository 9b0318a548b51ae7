#pragma once

#include <filesystem>
#include <memory>
#include <system_error>

#include "savefile/byte_file.h"

// What opening a file on disk needs from the system it runs on: one implementation per system,
// in disk_file_posix.cpp and disk_file_windows.cpp.
namespace tilewright::platform {

// Whether std::filesystem::status sees the system's devices. Windows' reserved names (NUL,
// CON, COM1 ...) stand in every folder, yet status() calls them missing.
bool StatusSeesDevices();

// Whether the file carries a read-only mark that refuses every writer.
bool IsMarkedReadOnly(const std::filesystem::path& path);

// The path a file was opened by, made absolute, so that it names the same file whatever the
// working folder is later.
inline std::filesystem::path AsOpened(const std::filesystem::path& path) {
#ifdef _WIN32
  // A path in the \\?\ form (a long path) is absolute already, but the library does not know
  // it, and made absolute again it would name no file at all.
  if (path.native().starts_with(L"\\\\?\\")) return path;
#endif
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute;
}

// Opens an existing file, never creating one. A device that opens like a file is closed again
// and refused as no ordinary file.
OpenResult OpenExisting(const std::filesystem::path& path, FileAccess access);

}  // namespace tilewright::platform
