#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tilewright {

// What the window program, tilewright, answers on its command line without opening a window.

// What --help prints.
std::string_view WindowUsageText();
// What --version prints.
std::string WindowVersionText(std::string_view version);
// A command line it cannot follow, `problem` said around with its name and a pointer to its help.
std::string WindowUsageError(std::string_view problem);
// More than one file given.
std::string OneFileToOpenProblem(std::size_t given);

}  // namespace tilewright
