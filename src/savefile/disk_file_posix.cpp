// Files on disk on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "savefile/disk_file_platform.h"

namespace tilewright::platform {
namespace {

IoStatus ErrnoError(int error) { return IoStatus::Error(SystemErrorFromErrno(error)); }

// A real file, through the system's positioned reads and writes: one call per block, no seek
// before it, and nothing waits in a buffer of ours.
class DiskFile final : public ByteFile {
 public:
  DiskFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~DiskFile() override { ::close(fd_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  FileLength Length() override {
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return {ErrnoError(errno)};
    return {IoStatus::Ok(), status.st_size};
  }

  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override {
    if (IoStatus checked = CheckRange(offset, into.size()); !checked.IsOk()) return checked;
    std::size_t done = 0;
    while (done < into.size()) {
      const ::ssize_t got = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
      if (got == 0) return IoStatus::EndOfFile();
      if (got < 0) {
        if (errno == EINTR) continue;
        return ErrnoError(errno);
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
        return ErrnoError(errno);
      }
      if (put == 0) return ErrnoError(EIO);  // no progress: never spin
      done += static_cast<std::size_t>(put);
    }
    return IoStatus::Ok();
  }

  // Every write has gone to the system already; this puts it on the disk, so that a write reported
  // as done survives a crash of the system or a power cut. The file's times need not wait for it.
  IoStatus Flush() override {
    while (::fdatasync(fd_) != 0) {
      if (errno != EINTR) return ErrnoError(errno);
    }
    return IoStatus::Ok();
  }

  // The path names this file while it leads to the same device and inode. The link count, which
  // falls to 0 when the last name goes, must agree too.
  NameCheck CheckStillNamed() override {
    struct stat held {};
    if (::fstat(fd_, &held) != 0) return {ErrnoError(errno), false};
    struct stat named {};
    if (::stat(path_.c_str(), &named) != 0) {
      const int error = errno;
      if (error == ENOENT || error == ENOTDIR) return {IoStatus::Ok(), false};
      return {ErrnoError(error), false};
    }
    const bool same = held.st_dev == named.st_dev && held.st_ino == named.st_ino && held.st_nlink > 0 &&
                      held.st_nlink == named.st_nlink;
    return {IoStatus::Ok(), same};
  }

 private:
  static IoStatus CheckRange(std::int64_t offset, std::size_t size) {
    if (offset < 0) return ErrnoError(EINVAL);
    if (static_cast<std::uint64_t>(offset) + size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
      return ErrnoError(EOVERFLOW);
    }
    return IoStatus::Ok();
  }

  int fd_;
  std::filesystem::path path_;  // as opened
};

}  // namespace

bool StatusSeesDevices() { return true; }

// Permission bits are for the open to judge: they do not stop every user.
bool IsMarkedReadOnly(const std::filesystem::path&) { return false; }

OpenResult OpenExisting(const std::filesystem::path& path, FileAccess access) {
  const int fd = ::open(path.c_str(), (access == FileAccess::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return OpenFailure(SystemErrorFromErrno(errno), access);
  return std::unique_ptr<ByteFile>(std::make_unique<DiskFile>(fd, AsOpened(path)));
}

}  // namespace tilewright::platform
