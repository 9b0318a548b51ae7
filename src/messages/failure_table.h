#pragma once

#include <string_view>

#include "savefile/failure.h"

namespace tilewright {

// How a failure reads to the user, from its row of the one table of failures.
struct FailureWording {
  // The number users see and report; 0 for the refusals that never had one.
  int Number = 0;
  // When set, the whole message is the file's name followed by this: the failure is told as
  // what happened, not as an error.
  std::string_view Sentence;
  // Otherwise, what went wrong, for the unexpected-error message: a sentence without its full
  // stop, which what the system said may follow.
  std::string_view Words;
};

// The wording of `failure`: by its kind, and for an open that failed by the system's error too,
// worded for what the file was to be opened for.
FailureWording WordingOf(const Failure& failure);

}  // namespace tilewright
