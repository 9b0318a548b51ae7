#include "savefile/disk_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "savefile/disk_file_platform.h"

namespace tilewright {
namespace {

// What the library's filesystem calls said, as the system's error.
SystemError ErrorOf(const std::error_code& error) {
  if (error.category() == std::generic_category()) return SystemErrorFromErrno(error.value());
  return {SystemErrorKind::Other, error.value(), error.message()};
}

class DiskOpener final : public FileOpener {
 public:
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override {
    // Look before opening: a FIFO or a device could block the read or answer forever.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
      if (platform::StatusSeesDevices()) return OpenFailure(error ? ErrorOf(error) : SystemErrorFromErrno(ENOENT), access);
    } else {
      if (error) return OpenFailure(ErrorOf(error), access);
      if (status.type() != std::filesystem::file_type::regular) return MakeFailure(FailureKind::NotRegularFile);
    }
    // Refusing a read-only file here means a later write-back cannot fail for that reason.
    if (access == FileAccess::ReadWrite && platform::IsMarkedReadOnly(path)) {
      return OpenFailure(SystemError{SystemErrorKind::MarkedReadOnly, 0, {}}, access);
    }
    return platform::OpenExisting(path, access);
  }
};

}  // namespace

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<DiskOpener>(); }

}  // namespace tilewright
