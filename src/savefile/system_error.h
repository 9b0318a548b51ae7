#pragma once

#include <string>

namespace tilewright {

// What the operating system said when a call on a file failed. The kind is what a message words,
// the same on every system; the code and the system's own words are kept for the kinds that
// have no words of ours.
enum class SystemErrorKind {
  NotFound,        // the file, or a folder on its path, does not exist
  AccessDenied,    // the user may not do this to the file
  MarkedReadOnly,  // the file carries a read-only mark that refuses every writer
  InUse,           // another program holds the file so that it cannot be used
  DiskFull,        // no room is left on the disk
  ReadOnlyDisk,    // the disk or file system takes no writes at all
  DeviceError,     // the disk itself failed to read or write
  TooLarge,        // a size or position beyond what the system handles
  Other,
};

struct SystemError {
  SystemErrorKind Kind = SystemErrorKind::Other;
  long Code = 0;     // errno; on Windows, the system's error code where it gave one
  std::string Text;  // the system's own words for it, in the user's language
  bool operator==(const SystemError&) const = default;
};

// The error that the C library reports in errno, on every system.
SystemError SystemErrorFromErrno(int error);

}  // namespace tilewright
