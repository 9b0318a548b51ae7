#include "savefile/disk_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "savefile/disk_file_platform.h"

namespace tilewright {
namespace {

OpenResult Refused(FailureKind kind, std::string_view reason = {}) {
  return OpenResult{nullptr, MakeFailure(kind, reason)};
}

class DiskOpener final : public FileOpener {
 public:
  OpenResult Open(const std::filesystem::path& path) override {
    // Look before opening: a FIFO or a device could block the read or answer forever.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
      if (platform::StatusSeesDevices()) return Refused(FailureKind::NotFound);
    } else {
      if (error) return Refused(FailureKind::OpenFailed, error.message());
      if (status.type() != std::filesystem::file_type::regular) return Refused(FailureKind::NotRegularFile);
    }
    // Refusing a read-only file here means a later write-back cannot fail for that reason.
    if (platform::IsMarkedReadOnly(path)) return Refused(FailureKind::AccessDenied, "it is marked read-only");

    platform::OpenedFile opened = platform::OpenForUpdate(path);
    if (opened.Device) return Refused(FailureKind::NotRegularFile);
    if (opened.File) return OpenResult{std::move(opened.File), std::nullopt};
    switch (opened.Error) {
      case ENOENT:
      case ENOTDIR:
        return Refused(FailureKind::NotFound);
      case EACCES:
      case EPERM:
      case EROFS:
      case ETXTBSY:
        return Refused(FailureKind::AccessDenied, opened.Reason);
      default:
        return Refused(FailureKind::OpenFailed, opened.Reason);
    }
  }
};

}  // namespace

std::shared_ptr<FileOpener> DiskFileOpener() { return std::make_shared<DiskOpener>(); }

}  // namespace tilewright
