#pragma once

#include <string>

namespace tilewright::cli {

// What --help prints.
std::string HelpText();

// What --version prints.
std::string VersionText();

}  // namespace tilewright::cli
