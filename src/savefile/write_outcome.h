#pragma once

#include <optional>

#include "savefile/failure.h"

namespace tilewright {

// How a write-back ended: success, or the failure that stopped it.
struct WriteOutcome {
  std::optional<Failure> Problem;

  bool Succeeded() const { return !Problem.has_value(); }
  static WriteOutcome Success() { return {}; }
  static WriteOutcome Failed(Failure problem) { return {std::move(problem)}; }
};

}  // namespace tilewright
