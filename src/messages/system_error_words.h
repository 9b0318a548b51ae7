#pragma once

#include <string>

#include "savefile/system_error.h"

namespace tilewright {

// What the system said, in words of ours for the kinds every system has, and in the system's own
// for the others.
std::string SystemErrorWords(const SystemError& error);

}  // namespace tilewright
