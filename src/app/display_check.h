#pragma once

#include <optional>
#include <string>

namespace tilewright {

// A one-line explanation when the program cannot reach any display, before the toolkit tries
// and fails with its own, less helpful message.
std::optional<std::string> MissingDisplayMessage();

}  // namespace tilewright
