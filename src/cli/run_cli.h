#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "savefile/disk_file.h"

namespace tilewright::cli {

// The whole program, given its arguments without its own name: runs the command they ask for,
// printing results to `out` and problems to `err`, and returns the exit code (cli/exit_codes.h).
// Files are opened through `files`.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::cli
