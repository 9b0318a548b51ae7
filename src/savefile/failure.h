#pragma once

#include <optional>

#include "savefile/system_error.h"

namespace tilewright {

// Everything that can go wrong while loading or writing a save file. Each kind has one stable
// number (failure.cpp); the messages module words it.
enum class FailureKind {
  EntryCountNegative,
  Overflow,
  OutOfMemory,
  TileCountInvalid,
  MapCountInvalid,
  NotFound,
  ReadError,
  WriteError,
  EndsTooEarly,
  AccessDenied,
  OpenFailed,
  NotRegularFile,
  ChangedOnDisk,
  NoFileHeld,
  MapsOutOfShape,
  OpenedForReading,
  ReplacedOrRemoved,
};

// The stable number of a kind of failure, which users see and report.
int FailureNumber(FailureKind kind);

// A failure keeps its kind, so callers decide by kind, and what the system said, when it said
// something, up to the message that words both.
struct Failure {
  FailureKind Kind = FailureKind::OpenFailed;
  std::optional<SystemError> Cause;

  int Number() const { return FailureNumber(Kind); }
  bool operator==(const Failure&) const = default;
};

inline Failure MakeFailure(FailureKind kind, std::optional<SystemError> cause = std::nullopt) {
  return Failure{kind, std::move(cause)};
}

}  // namespace tilewright
