#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "savefile/disk_file.h"

namespace tilewright::cli {

// `tilewright-cli picture FILE [--map N|all] [-o OUT] [--scale K] [--cities]
// [(--add|--remove) IMPROVEMENTS --on KINDS]`, given the arguments after "picture": writes a PNG
// picture of each map asked for, with the tiles that the request would change marked, and says
// where to `out`; each problem goes to `err`. FILE is opened for reading only. Returns the exit
// code.
int RunPicture(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::cli
