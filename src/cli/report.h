#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "messages/cli_usage.h"

namespace tilewright::cli {

// A message of several lines as one: each run of line breaks becomes one space, and nothing
// trails. The window's messages keep their words; a terminal gets them on one line.
std::string OneLine(std::string_view text);

// One problem, on one line of the error stream, after the program's name.
void ReportProblem(std::ostream& err, std::string_view text);

// A wrong command line, with a pointer to the help.
void ReportUsageError(std::ostream& err, std::string_view text);

}  // namespace tilewright::cli
