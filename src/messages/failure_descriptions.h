#pragma once

#include <string>
#include <string_view>

#include "savefile/failure.h"

namespace tilewright {

// What went wrong, as one or two sentences: the failure's own words, then, after a colon, what
// the system said of it.
std::string FailureDescription(const Failure& failure);

// What the system said, in words of ours for the kinds every system has, and in the system's own
// for the others.
std::string SystemErrorWords(const SystemError& error);

}  // namespace tilewright
