// Files on disk on Windows: the C library's streams opened with the wide API, so a name in any
// script opens, and 64-bit positions.
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <iterator>

#include "savefile/disk_file_platform.h"

namespace tilewright::platform {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// A real file, through the C library's unbuffered streams: every block goes to the system in
// one call, and nothing waits in a buffer of ours.
class DiskFile final : public ByteFile {
 public:
  explicit DiskFile(std::FILE* file) : file_(file) {}
  ~DiskFile() override { std::fclose(file_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  IoStatus Length(std::int64_t& length) override {
    if (::_fseeki64(file_, 0, SEEK_END) != 0) return IoStatus::Error(SystemReason(errno));
    const std::int64_t end = ::_ftelli64(file_);
    if (end < 0) return IoStatus::Error(SystemReason(errno));
    length = end;
    return IoStatus::Ok();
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
    return IoStatus::Error(SystemReason(error));
  }

  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override {
    if (IoStatus sought = Seek(offset); !sought.IsOk()) return sought;
    errno = 0;
    const std::size_t put = std::fwrite(from.data(), 1, from.size(), file_);
    if (put == from.size()) return IoStatus::Ok();
    const int error = errno;
    std::clearerr(file_);
    return IoStatus::Error(SystemReason(error));
  }

  IoStatus Flush() override {
    if (std::fflush(file_) != 0) {
      const int error = errno;
      std::clearerr(file_);
      return IoStatus::Error(SystemReason(error));
    }
    return IoStatus::Ok();
  }

 private:
  IoStatus Seek(std::int64_t offset) {
    if (offset < 0) return IoStatus::Error("position out of range");
    if (::_fseeki64(file_, offset, SEEK_SET) != 0) return IoStatus::Error(SystemReason(errno));
    return IoStatus::Ok();
  }

  std::FILE* file_;
};

bool IsOrdinaryFile(std::FILE* file) {
  return ::GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)))) == FILE_TYPE_DISK;
}

// Why the last open failed, in Windows' own words and the user's language: the C library's text
// for a file in use by another program would only say "Permission denied".
std::string OpenFailureReason(int error) {
  wchar_t text[512];
  const unsigned long code = _doserrno;
  DWORD length = code == 0 ? 0
                           : ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                              code, 0, text, std::size(text), nullptr);
  while (length > 0 && (text[length - 1] == L'.' || std::iswspace(text[length - 1]))) --length;
  if (length == 0) return SystemReason(error);
  const std::u8string utf8 = std::filesystem::path(std::wstring_view(text, length)).u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

bool StatusSeesDevices() { return false; }

// A file marked read-only cannot be opened for writing by anyone; saying so is clearer than the
// bare "Access denied" that the open would give.
bool IsMarkedReadOnly(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

OpenedFile OpenExisting(const std::filesystem::path& path, FileAccess access) {
  errno = 0;
  _doserrno = 0;
  std::FILE* file = ::_wfopen(path.c_str(), access == FileAccess::ReadWrite ? L"r+b" : L"rb");
  if (file == nullptr) {
    const int error = errno;
    return OpenedFile{nullptr, error, OpenFailureReason(error), false};
  }
  // The reserved device names open like files: the handle tells what they are.
  if (!IsOrdinaryFile(file)) {
    std::fclose(file);
    return OpenedFile{nullptr, 0, {}, true};
  }
  std::setvbuf(file, nullptr, _IONBF, 0);
  return OpenedFile{std::make_unique<DiskFile>(file), 0, {}, false};
}

}  // namespace tilewright::platform
