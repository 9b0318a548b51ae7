#include "savefile/disk_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tilewright {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

#ifdef _WIN32
// The C library's stream calls, with 64-bit positions and paths that keep every character.
std::FILE* OpenForUpdate(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"r+b"); }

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

// Opens for reading and writing, never creating the file; nullptr and errno on failure.
std::unique_ptr<ByteFile> OpenDiskFile(const std::filesystem::path& path) {
  std::FILE* file = OpenForUpdate(path);
  if (file == nullptr) return nullptr;
  std::setvbuf(file, nullptr, _IONBF, 0);
  return std::make_unique<DiskFile>(file);
}
#else
// A real file, through the system's positioned reads and writes: one call per block, no seek
// before it, and nothing waits in a buffer of ours.
class DiskFile final : public ByteFile {
 public:
  explicit DiskFile(int fd) : fd_(fd) {}
  ~DiskFile() override { ::close(fd_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  IoStatus Length(std::int64_t& length) override {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return IoStatus::Error(SystemReason(errno));
    length = status.st_size;
    return IoStatus::Ok();
  }

  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override {
    if (IoStatus checked = CheckRange(offset, into.size()); !checked.IsOk()) return checked;
    std::size_t done = 0;
    while (done < into.size()) {
      const ::ssize_t got = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
      if (got == 0) return IoStatus::EndOfFile();
      if (got < 0) {
        if (errno == EINTR) continue;
        return IoStatus::Error(SystemReason(errno));
      }
      done += static_cast<std::size_t>(got);
    }
    return IoStatus::Ok();
  }

  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override {
    if (IoStatus checked = CheckRange(offset, from.size()); !checked.IsOk()) return checked;
    std::size_t done = 0;
    while (done < from.size()) {
      const ::ssize_t put = ::pwrite(fd_, from.data() + done, from.size() - done, static_cast<off_t>(offset + done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return IoStatus::Error(SystemReason(errno));
      }
      if (put == 0) return IoStatus::Error(SystemReason(EIO));  // no progress: never spin
      done += static_cast<std::size_t>(put);
    }
    return IoStatus::Ok();
  }

  // Every write has gone to the system already.
  IoStatus Flush() override { return IoStatus::Ok(); }

 private:
  static IoStatus CheckRange(std::int64_t offset, std::size_t size) {
    if (offset < 0) return IoStatus::Error("position out of range");
    if (static_cast<std::uint64_t>(offset) + size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
      return IoStatus::Error(SystemReason(EOVERFLOW));
    }
    return IoStatus::Ok();
  }

  int fd_;
};

// Opens for reading and writing, never creating the file; nullptr and errno on failure.
std::unique_ptr<ByteFile> OpenDiskFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<DiskFile>(fd);
}
#endif

OpenResult Refused(FailureKind kind, std::string_view reason = {}) {
  return OpenResult{nullptr, MakeFailure(kind, reason)};
}

class DiskOpener final : public FileOpener {
 public:
  OpenResult Open(const std::filesystem::path& path) override {
    // Look before opening: a FIFO or a device could block the read or answer forever.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return Refused(FailureKind::NotFound);
    if (error) return Refused(FailureKind::OpenFailed, error.message());
    if (status.type() != std::filesystem::file_type::regular) return Refused(FailureKind::NotRegularFile);

    // The file is opened for reading and writing and never created. Refusing a read-only file
    // here means a later write-back cannot fail for that reason.
    errno = 0;
    std::unique_ptr<ByteFile> file = OpenDiskFile(path);
    if (file == nullptr) {
      const int why = errno;
      switch (why) {
        case ENOENT:
        case ENOTDIR:
          return Refused(FailureKind::NotFound);
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
          return Refused(FailureKind::AccessDenied, SystemReason(why));
        default:
          return Refused(FailureKind::OpenFailed, SystemReason(why));
      }
    }
    return OpenResult{std::move(file), std::nullopt};
  }
};

}  // namespace

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<DiskOpener>(); }

}  // namespace tilewright
