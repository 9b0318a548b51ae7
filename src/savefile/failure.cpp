#include "savefile/failure.h"

#include <cstdlib>

namespace tilewright {

// Numbers are part of what users see and report: never renumber a kind.
int FailureNumber(FailureKind kind) {
  switch (kind) {
    case FailureKind::EntryCountNegative: return 5;
    case FailureKind::Overflow: return 6;
    case FailureKind::OutOfMemory: return 7;
    case FailureKind::TileCountInvalid: return 9;
    case FailureKind::MapCountInvalid: return 10;
    case FailureKind::NotFound: return 53;
    case FailureKind::ReadError: return 57;
    case FailureKind::WriteError: return 61;
    case FailureKind::EndsTooEarly: return 62;
    case FailureKind::AccessDenied: return 70;
    case FailureKind::OpenFailed: return 75;
    case FailureKind::NotRegularFile: return 76;
    case FailureKind::ChangedOnDisk: return 1001;
    case FailureKind::NoFileHeld: return 1002;
    case FailureKind::MapsOutOfShape: return 1003;
    case FailureKind::OpenedForReading: return 1004;
    case FailureKind::ReplacedOrRemoved: return 1005;
  }
  std::abort();  // every kind has a number; reaching here is a programming error
}

}  // namespace tilewright
