#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "savefile/file_access.h"
#include "savefile/or_failure.h"
#include "savefile/system_error.h"

namespace tilewright {

// The result of one read, write or query on an open file.
class IoStatus {
 public:
  static IoStatus Ok() { return IoStatus(State::Ok, {}); }
  static IoStatus EndOfFile() { return IoStatus(State::EndOfFile, {}); }
  static IoStatus Error(SystemError cause) { return IoStatus(State::Error, std::move(cause)); }

  bool IsOk() const { return state_ == State::Ok; }
  bool IsEndOfFile() const { return state_ == State::EndOfFile; }
  // What the system said, for an error.
  const SystemError& Cause() const { return cause_; }

 private:
  enum class State { Ok, EndOfFile, Error };
  IoStatus(State state, SystemError cause) : state_(state), cause_(std::move(cause)) {}
  State state_;
  SystemError cause_;
};

// The length of an open file, when Status is Ok.
struct FileLength {
  IoStatus Status = IoStatus::Ok();
  std::int64_t Bytes = 0;
};

// Whether the path a file was opened by still names that file, or why the system could not tell.
struct NameCheck {
  IoStatus Status = IoStatus::Ok();
  bool StillNamed = false;  // when Status is Ok
};

// An open file read and written at explicit offsets. The save-file code reaches its file only
// through this, so a test can put one in its place that lives in memory or fails on cue.
class ByteFile {
 public:
  virtual ~ByteFile() = default;
  virtual FileLength Length() = 0;
  // Fills all of `into`, or reports EndOfFile when the file holds fewer bytes.
  virtual IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) = 0;
  virtual IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) = 0;
  // Puts every byte written so far on stable storage: once it returns Ok, the bytes survive a
  // crash of the system or a power cut.
  virtual IoStatus Flush() = 0;
  // Another program may have renamed a new file over this one, deleted it or moved it away since
  // it was opened: bytes written to it then would reach no file under the name the user knows.
  virtual NameCheck CheckStillNamed() = 0;
};

// The open file, or why it could not be opened.
using OpenResult = OrFailure<std::unique_ptr<ByteFile>>;

// Opens an existing file; never creates one.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  virtual OpenResult Open(const std::filesystem::path& path, FileAccess access) = 0;
};

}  // namespace tilewright
