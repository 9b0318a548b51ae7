// Files on disk on Windows: the C library's streams opened with the wide API, so a name in any
// script opens, and 64-bit positions.
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <iterator>

#include "savefile/disk_file_platform.h"

namespace tilewright::platform {
namespace {

IoStatus ErrnoError(int error) { return IoStatus::Error(SystemErrorFromErrno(error)); }

// Windows' own words for a system error code, in the user's language; empty if it has none.
std::string SystemMessage(DWORD code) {
  wchar_t text[512];
  DWORD length = code == 0 ? 0
                           : ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                              code, 0, text, std::size(text), nullptr);
  while (length > 0 && (text[length - 1] == L'.' || std::iswspace(text[length - 1]))) --length;
  const std::u8string utf8 = std::filesystem::path(std::wstring_view(text, length)).u8string();
  return std::string(utf8.begin(), utf8.end());
}

SystemErrorKind KindOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return SystemErrorKind::NotFound;
    case ERROR_ACCESS_DENIED:
      return SystemErrorKind::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return SystemErrorKind::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return SystemErrorKind::DiskFull;
    case ERROR_WRITE_PROTECT:
      return SystemErrorKind::ReadOnlyDisk;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
      return SystemErrorKind::DeviceError;
    case ERROR_FILE_TOO_LARGE:
      return SystemErrorKind::TooLarge;
    default:
      return SystemErrorKind::Other;
  }
}

SystemError WindowsError(DWORD error) { return {KindOf(error), static_cast<long>(error), SystemMessage(error)}; }

IoStatus ErrorOf(DWORD error) { return IoStatus::Error(WindowsError(error)); }

IoStatus LastError() { return ErrorOf(::GetLastError()); }

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file))); }

// A real file, through the C library's unbuffered streams: every block goes to the system in
// one call, and nothing waits in a buffer of ours.
class DiskFile final : public ByteFile {
 public:
  DiskFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
  ~DiskFile() override { std::fclose(file_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  FileLength Length() override {
    if (::_fseeki64(file_, 0, SEEK_END) != 0) return {ErrnoError(errno)};
    const std::int64_t end = ::_ftelli64(file_);
    if (end < 0) return {ErrnoError(errno)};
    return {IoStatus::Ok(), end};
  }

  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override {
    if (IoStatus sought = Seek(offset); !sought.IsOk()) return sought;
    errno = 0;
    const std::size_t got = std::fread(into.data(), 1, into.size(), file_);
    if (got == into.size()) return IoStatus::Ok();
    const bool atEnd = std::feof(file_) != 0;
    const int error = errno;
    std::clearerr(file_);
    if (atEnd) return IoStatus::EndOfFile();
    return ErrnoError(error);
  }

  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override {
    if (IoStatus sought = Seek(offset); !sought.IsOk()) return sought;
    errno = 0;
    const std::size_t put = std::fwrite(from.data(), 1, from.size(), file_);
    if (put == from.size()) return IoStatus::Ok();
    const int error = errno;
    std::clearerr(file_);
    return ErrnoError(error);
  }

  // The stream keeps no bytes of its own, so fflush hands Windows nothing new; FlushFileBuffers
  // puts what Windows holds on the disk, so that a write reported as done survives a crash of the
  // system or a power cut.
  IoStatus Flush() override {
    if (std::fflush(file_) != 0) {
      const int error = errno;
      std::clearerr(file_);
      return ErrnoError(error);
    }
    if (!::FlushFileBuffers(HandleOf(file_))) return LastError();
    return IoStatus::Ok();
  }

  // Windows itself refuses to rename a file over this one, delete it or move it while it is held:
  // it was opened without delete sharing. But the folder around it can be moved where Windows'
  // own file system does not prevent it (as under wine), and on a network share the server's
  // own programs are not bound by Windows' sharing at all. So the path is asked too: it names
  // this file while it leads to the same volume and file index, with the same number of links.
  NameCheck CheckStillNamed() override {
    BY_HANDLE_FILE_INFORMATION held{};
    if (!::GetFileInformationByHandle(HandleOf(file_), &held)) return {LastError(), false};
    // Asking for no access and sharing everything, so looking disturbs no one holding the file.
    const HANDLE named = ::CreateFileW(path_.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {IoStatus::Ok(), false};
      return {ErrorOf(error), false};
    }
    BY_HANDLE_FILE_INFORMATION now{};
    const bool known = ::GetFileInformationByHandle(named, &now) != 0;
    const DWORD error = ::GetLastError();
    ::CloseHandle(named);
    if (!known) return {ErrorOf(error), false};
    const bool same = held.dwVolumeSerialNumber == now.dwVolumeSerialNumber &&
                      held.nFileIndexHigh == now.nFileIndexHigh && held.nFileIndexLow == now.nFileIndexLow &&
                      held.nNumberOfLinks > 0 && held.nNumberOfLinks == now.nNumberOfLinks;
    return {IoStatus::Ok(), same};
  }

 private:
  IoStatus Seek(std::int64_t offset) {
    if (offset < 0) return ErrnoError(EINVAL);
    if (::_fseeki64(file_, offset, SEEK_SET) != 0) return ErrnoError(errno);
    return IoStatus::Ok();
  }

  std::FILE* file_;
  std::filesystem::path path_;  // as opened
};

bool IsOrdinaryFile(std::FILE* file) { return ::GetFileType(HandleOf(file)) == FILE_TYPE_DISK; }

// Why the last open failed, from Windows' own code where the C library kept it: its errno for a
// file in use by another program would only say "Permission denied".
SystemError WhyTheOpenFailed(int error) {
  const DWORD code = _doserrno;
  return code != 0 ? WindowsError(code) : SystemErrorFromErrno(error);
}

}  // namespace

bool StatusSeesDevices() { return false; }

// A file marked read-only cannot be opened for writing by anyone; saying so is clearer than the
// bare "Access denied" that the open would give.
bool IsMarkedReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OpenResult OpenExisting(const std::filesystem::path& path, FileAccess access) {
  errno = 0;
  _doserrno = 0;
  std::FILE* file = ::_wfopen(path.c_str(), access == FileAccess::ReadWrite ? L"r+b" : L"rb");
  if (file == nullptr) return OpenFailure(WhyTheOpenFailed(errno), access);
  // The reserved device names open like files: the handle tells what they are.
  if (!IsOrdinaryFile(file)) {
    std::fclose(file);
    return MakeFailure(FailureKind::NotRegularFile);
  }
  std::setvbuf(file, nullptr, _IONBF, 0);
  return std::unique_ptr<ByteFile>(std::make_unique<DiskFile>(file, AsOpened(path)));
}

}  // namespace tilewright::platform
