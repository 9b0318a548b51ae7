#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tilewright::cli {

// `tilewright-cli info [--json] FILE...`, given the arguments after "info": prints each file's
// census to `out` and each problem to `err`; returns the exit code. Writes to no file.
int RunInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace tilewright::cli
