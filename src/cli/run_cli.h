#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tilewright::cli {

// The whole program, given its arguments without its own name: runs the command they ask for,
// printing results to `out` and problems to `err`, and returns the exit code (cli/exit_codes.h).
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tilewright::cli
