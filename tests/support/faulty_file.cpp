/*
 * Wraps each file another opener gives out in a FaultyFile that consults a shared FaultPlan on
 * every call, failing lengths, reads, writes and flushes as the plan says and counting bytes read,
 * bytes written and open files into it. The plan's hooks run just before each write and before
 * each name check, so a test can act between the program's steps.
 */
#include "support/faulty_file.h"

#include <algorithm>
#include <cerrno>

#include "savefile/disk_file.h"

namespace tilewright::testing {
namespace {

// As a failing disk reports it.
IoStatus DeviceError() { return IoStatus::Error(SystemErrorFromErrno(EIO)); }

class FaultyFile final : public ByteFile {
 public:
  FaultyFile(std::unique_ptr<ByteFile> real, std::shared_ptr<FaultPlan> plan)
      : real_(std::move(real)), plan_(std::move(plan)) {
    // OpenFiles rises here and falls in the destructor, so a test can see whether every file the
    // program opened was closed.
    ++plan_->OpenFiles;
  }
  ~FaultyFile() override { --plan_->OpenFiles; }

  FileLength Length() override {
    if (plan_->FailLength) return {DeviceError()};
    return real_->Length();
  }

  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override {
    const auto size = static_cast<std::int64_t>(into.size());
    // Example: ReadableBytes 100 with 60 read so far lets a 40-byte read through, while a 50-byte
    // read fails whole without touching the file.
    if (plan_->FailReads || size > plan_->ReadableBytes - plan_->BytesRead) return DeviceError();
    const IoStatus status = real_->ReadAt(offset, into);
    // Only successful reads count towards the limit.
    if (status.IsOk()) plan_->BytesRead += size;
    return status;
  }

  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override {
    if (plan_->BeforeWrite) plan_->BeforeWrite();
    // Clamped at zero, in case a test lowers WritableBytes below what has already been written.
    const std::int64_t room = std::max<std::int64_t>(plan_->WritableBytes - plan_->BytesWritten, 0);
    const auto size = static_cast<std::int64_t>(from.size());
    // Example: limit 100 with 90 written, a 30-byte write puts 10 bytes on disk and then reports
    // ENOSPC.
    const auto allowed = static_cast<std::size_t>(std::min(room, size));
    if (allowed > 0) {
      // A real write failure is passed on, and its bytes are not counted.
      if (IoStatus status = real_->WriteAt(offset, from.first(allowed)); !status.IsOk()) return status;
      plan_->BytesWritten += static_cast<std::int64_t>(allowed);
    }
    if (allowed < from.size()) return IoStatus::Error(SystemErrorFromErrno(ENOSPC));
    return IoStatus::Ok();
  }

  IoStatus Flush() override {
    if (plan_->FailFlush) return DeviceError();
    return real_->Flush();
  }

  NameCheck CheckStillNamed() override {
    if (plan_->BeforeNameCheck) plan_->BeforeNameCheck();
    return real_->CheckStillNamed();
  }

 private:
  std::unique_ptr<ByteFile> real_;
  std::shared_ptr<FaultPlan> plan_;
};

}  // namespace

// With no opener given, real files on disk are opened.
FaultyOpener::FaultyOpener(std::shared_ptr<FaultPlan> plan, std::shared_ptr<FileOpener> files)
    : plan_(std::move(plan)), files_(files ? std::move(files) : DiskFileOpener()) {}

OpenResult FaultyOpener::Open(const std::filesystem::path& path, FileAccess access) {
  OpenResult opened = files_->Open(path, access);
  // Only files that opened are wrapped; a failed open is returned unchanged.
  if (opened.Succeeded()) opened.Value() = std::make_unique<FaultyFile>(std::move(opened.Value()), plan_);
  return opened;
}

}  // namespace tilewright::testing
