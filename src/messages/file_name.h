#pragma once

#include <string>
#include <string_view>

namespace tilewright {

// The name a message gives a file: what follows the last backslash of its path, or the whole
// path. Only a backslash separates, so a slash or a colon stays part of the name.
std::string BareFileName(std::string_view path);

}  // namespace tilewright
