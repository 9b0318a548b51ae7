#pragma once

#include <string>

namespace tilewright::cli {

// What --help prints: the help's words with the pictures' own colours.
std::string HelpText();

// What --version prints.
std::string VersionText();

}  // namespace tilewright::cli
