#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "savefile/disk_file.h"

namespace tilewright::cli {

// `tilewright-cli info [--json] FILE...`, given the arguments after "info": prints each file's
// census to `out` and each problem to `err`; returns the exit code. Writes to no file.
int RunInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::cli
