/*
 * Carries out ByteFile on a C stdio stream: each read or write first seeks to its absolute offset,
 * and a short transfer is told apart as end of file or as a system error taken from errno. The
 * opener looks at the path's type before opening, opens for update without ever creating the file,
 * and turns the stream's buffering off. Each failed transfer clears the stream's flags so that the
 * next call starts fresh.
 */
#include "savefile/stdio_byte_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tilewright {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

OpenResult Refused(FailureKind kind, std::string_view reason = {}) {
  return OpenResult{nullptr, MakeFailure(kind, reason)};
}

}  // namespace

StdioByteFile::~StdioByteFile() { std::fclose(file_); }

IoStatus StdioByteFile::SeekTo(std::int64_t offset) {
  // fseek takes a long; where long is 32 bits, an offset past its range is refused rather than cut
  // down.
  if (offset < 0 || offset > std::numeric_limits<long>::max()) return IoStatus::Error("position out of range");
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return IoStatus::Error(SystemReason(errno));
  return IoStatus::Ok();
}

// Leaves the position at the end, which does no harm because every ReadAt and WriteAt seeks first.
IoStatus StdioByteFile::Length(std::int64_t& length) {
  if (std::fseek(file_, 0, SEEK_END) != 0) return IoStatus::Error(SystemReason(errno));
  const long end = std::ftell(file_);
  if (end < 0) return IoStatus::Error(SystemReason(errno));
  length = end;
  return IoStatus::Ok();
}

IoStatus StdioByteFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> into) {
  if (IoStatus sought = SeekTo(offset); !sought.IsOk()) return sought;
  // Zeroed so that a short read which sets nothing leaves 0 here, not a stale code from an earlier
  // call.
  errno = 0;
  const std::size_t got = std::fread(into.data(), 1, into.size(), file_);
  if (got == into.size()) return IoStatus::Ok();
  const bool atEnd = std::feof(file_) != 0;
  const int error = errno;
  // Drops the end-of-file and error flags so they do not stay on the stream into the next call.
  std::clearerr(file_);
  if (atEnd) return IoStatus::EndOfFile();
  return IoStatus::Error(SystemReason(error));
}

IoStatus StdioByteFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) {
  if (IoStatus sought = SeekTo(offset); !sought.IsOk()) return sought;
  errno = 0;
  const std::size_t put = std::fwrite(from.data(), 1, from.size(), file_);
  if (put == from.size()) return IoStatus::Ok();
  const int error = errno;
  std::clearerr(file_);
  return IoStatus::Error(SystemReason(error));
}

IoStatus StdioByteFile::Flush() {
  if (std::fflush(file_) != 0) {
    const int error = errno;
    std::clearerr(file_);
    return IoStatus::Error(SystemReason(error));
  }
  return IoStatus::Ok();
}

OpenResult StdioFileOpener::Open(const std::string& path) {
  // Look before opening: a FIFO or a device could block the read or answer forever.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A missing path is told apart first, so it gets its own kind rather than OpenFailed.
  if (status.type() == std::filesystem::file_type::not_found) return Refused(FailureKind::NotFound);
  if (error) return Refused(FailureKind::OpenFailed, error.message());
  if (status.type() != std::filesystem::file_type::regular) return Refused(FailureKind::NotRegularFile);

  // "r+b" opens for reading and writing and never creates the file. Refusing a read-only file
  // here means a later write-back cannot fail for that reason.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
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
  // With no buffer, each fwrite reaches the system at once, so nothing of ours is left waiting for
  // Flush.
  std::setvbuf(file, nullptr, _IONBF, 0);
  return OpenResult{std::make_unique<StdioByteFile>(file), std::nullopt};
}

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<StdioFileOpener>(); }

}  // namespace tilewright
