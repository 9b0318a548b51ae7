#pragma once

#include <cstddef>
#include <optional>

#include "savefile/file_access.h"
#include "savefile/system_error.h"

namespace tilewright {

// Everything that can go wrong while loading or writing a save file. The number users see and
// report for each, and its words, are the messages module's (its table in failure_table.cpp):
// the save-file code only decides which kind it is.
enum class FailureKind {
  NotValid,        // not a save file: a wrong prefix, or the file ends before its own layout says
  UnknownVersion,  // a save file of a version this program does not handle
  EntryCountNegative,
  Overflow,
  OutOfMemory,
  TileCountInvalid,
  MapCountInvalid,
  OpenFailed,  // the system did not open the file; its error says why
  ReadError,
  WriteError,
  NotRegularFile,
  ChangedOnDisk,
  NoFileHeld,
  MapsOutOfShape,
  OpenedForReading,
  ReplacedOrRemoved,
  // Not a kind: how many there are, so that a table can be checked to word every one.
  EndOfKinds,
};

inline constexpr std::size_t kFailureKinds = static_cast<std::size_t>(FailureKind::EndOfKinds);

// A failure keeps its kind, so callers decide by kind, and what the system said, when it said
// something, up to the message that words both.
struct Failure {
  FailureKind Kind = FailureKind::OpenFailed;
  std::optional<SystemError> Cause;
  // What the file was opened for, or was to be: a refusal to open it reads differently for a
  // file only to be read.
  FileAccess Access = FileAccess::ReadWrite;

  bool operator==(const Failure&) const = default;
};

inline Failure MakeFailure(FailureKind kind, std::optional<SystemError> cause = std::nullopt) {
  return Failure{kind, std::move(cause)};
}

// The system did not open the file for `access`.
inline Failure OpenFailure(SystemError cause, FileAccess access) {
  return Failure{FailureKind::OpenFailed, std::move(cause), access};
}

// The file, or a folder on its path, does not exist: what a list of recent files drops.
inline bool IsMissingFile(const Failure& failure) {
  return failure.Kind == FailureKind::OpenFailed && failure.Cause.has_value() &&
         failure.Cause->Kind == SystemErrorKind::NotFound;
}

}  // namespace tilewright
