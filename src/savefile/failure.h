#pragma once

#include <string>
#include <string_view>

namespace tilewright {

// Everything that can go wrong while loading or writing a save file. Each kind has one stable
// number and one description in the table of failure.cpp; the window shows both to the user.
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

// A failure keeps its kind, so callers decide by kind; the number and description are what the
// user is shown.
struct Failure {
  FailureKind Kind = FailureKind::OpenFailed;
  int Number = 0;
  std::string Description;
};

// The stable number of a kind of failure.
int FailureNumber(FailureKind kind);

// A failure of the given kind; the system's reason, when there is one, ends the description.
Failure MakeFailure(FailureKind kind, std::string_view reason = {});

}  // namespace tilewright
