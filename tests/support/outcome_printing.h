#pragma once

#include <ostream>

#include "savefile/load_outcome.h"

namespace tilewright {

// How a failed expectation shows a failure's kind: its place in FailureKind.
inline void PrintTo(FailureKind kind, std::ostream* out) { *out << "failure kind " << static_cast<int>(kind); }

// How a failed expectation shows a load's outcome: the number of maps, or the failure's kind (as
// its place in FailureKind) and what the system said.
inline std::ostream& operator<<(std::ostream& out, const LoadOutcome& outcome) {
  const Failure* failure = outcome.Problem();
  if (failure == nullptr) return out << "Loaded, " << *outcome.MapCount() << " maps";
  out << "Failed, kind " << static_cast<int>(failure->Kind);
  if (failure->Cause) out << ": " << failure->Cause->Text << " (" << failure->Cause->Code << ")";
  return out;
}

}  // namespace tilewright
