#include "savefile/disk_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tilewright {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// The C library's stream calls, with 64-bit positions and paths that keep every character.
#ifdef _WIN32
std::FILE* OpenForUpdate(const std::filesystem::path& path) { return ::_wfopen(path.c_str(), L"r+b"); }
int SeekTo(std::FILE* file, std::int64_t offset, int origin) { return ::_fseeki64(file, offset, origin); }
std::int64_t Position(std::FILE* file) { return ::_ftelli64(file); }
#else
std::FILE* OpenForUpdate(const std::filesystem::path& path) { return std::fopen(path.c_str(), "r+b"); }
int SeekTo(std::FILE* file, std::int64_t offset, int origin) {
  if (offset > std::numeric_limits<off_t>::max()) {
    errno = EOVERFLOW;
    return -1;
  }
  return ::fseeko(file, static_cast<off_t>(offset), origin);
}
std::int64_t Position(std::FILE* file) { return ::ftello(file); }
#endif

// A real file, through the C library's unbuffered streams: every block goes to the system in
// one call, and nothing waits in a buffer of ours.
class DiskFile final : public ByteFile {
 public:
  explicit DiskFile(std::FILE* file) : file_(file) {}
  ~DiskFile() override { std::fclose(file_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  IoStatus Length(std::int64_t& length) override {
    if (SeekTo(file_, 0, SEEK_END) != 0) return IoStatus::Error(SystemReason(errno));
    const std::int64_t end = Position(file_);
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
    if (SeekTo(file_, offset, SEEK_SET) != 0) return IoStatus::Error(SystemReason(errno));
    return IoStatus::Ok();
  }

  std::FILE* file_;
};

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

    // "r+b" opens for reading and writing and never creates the file. Refusing a read-only file
    // here means a later write-back cannot fail for that reason.
    errno = 0;
    std::FILE* file = OpenForUpdate(path);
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
    std::setvbuf(file, nullptr, _IONBF, 0);
    return OpenResult{std::make_unique<DiskFile>(file), std::nullopt};
  }
};

}  // namespace

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<DiskOpener>(); }

}  // namespace tilewright
