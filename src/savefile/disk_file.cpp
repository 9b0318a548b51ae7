#include "savefile/disk_file.h"

#include <filesystem>
#include <system_error>

#include "savefile/disk_file_platform.h"

namespace tilewright {
namespace {

OpenResult Refused(FailureKind kind, std::optional<SystemError> cause = std::nullopt) {
  return OpenResult{nullptr, MakeFailure(kind, std::move(cause))};
}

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
      if (platform::StatusSeesDevices()) return Refused(FailureKind::NotFound);
    } else {
      if (error) return Refused(FailureKind::OpenFailed, ErrorOf(error));
      if (status.type() != std::filesystem::file_type::regular) return Refused(FailureKind::NotRegularFile);
    }
    // Refusing a read-only file here means a later write-back cannot fail for that reason.
    if (access == FileAccess::ReadWrite && platform::IsMarkedReadOnly(path)) {
      return Refused(FailureKind::AccessDenied, SystemError{SystemErrorKind::MarkedReadOnly, 0, {}});
    }

    platform::OpenedFile opened = platform::OpenExisting(path, access);
    if (opened.Device) return Refused(FailureKind::NotRegularFile);
    if (opened.File) return OpenResult{std::move(opened.File), std::nullopt};
    const SystemError cause = opened.Error.value_or(SystemError{});
    switch (cause.Kind) {
      case SystemErrorKind::NotFound:
        return Refused(FailureKind::NotFound);
      case SystemErrorKind::AccessDenied:
      case SystemErrorKind::MarkedReadOnly:
      case SystemErrorKind::InUse:
      case SystemErrorKind::ReadOnlyDisk:
        return Refused(FailureKind::AccessDenied, cause);
      default:
        return Refused(FailureKind::OpenFailed, cause);
    }
  }
};

}  // namespace

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<DiskOpener>(); }

}  // namespace tilewright
