#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "savefile/disk_file.h"

namespace tilewright::cli {

// `tilewright-cli edit FILE... (--add|--remove) IMPROVEMENTS --on KINDS [--map N]... [--dry-run]`,
// given the arguments after "edit": carries the request out on each file as the window's Apply
// does and writes it back (with --dry-run only counts), prints per file and map how many tiles
// changed to `out` and each problem to `err`; returns the exit code.
int RunEdit(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::cli
