#pragma once

#include <ostream>

#include "savefile/load_outcome.h"

namespace tilewright {

// How a failed expectation shows a load's outcome: its kind and, for a failure, its kind's number
// and what the system said.
inline std::ostream& operator<<(std::ostream& out, const LoadOutcome& outcome) {
  switch (outcome.Result()) {
    case LoadOutcome::Kind::Loaded: return out << "Loaded, " << *outcome.MapCount() << " maps";
    case LoadOutcome::Kind::NotValid: return out << "NotValid";
    case LoadOutcome::Kind::UnknownVersion: return out << "UnknownVersion";
    case LoadOutcome::Kind::LoadFailed: break;
  }
  const Failure& failure = *outcome.Problem();
  out << "LoadFailed #" << failure.Number();
  if (failure.Cause) out << ": " << failure.Cause->Text << " (" << failure.Cause->Code << ")";
  return out;
}

}  // namespace tilewright
