#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "savefile/disk_file.h"
#include "support/save_builder.h"

namespace tilewright::testing {

// What one run of the program gave.
struct CliResult {
  int Code = -1;
  std::string Out;
  std::string Err;
};

// Runs the program's commands in this process, as its main does.
CliResult RunInProcess(const std::vector<std::string>& arguments,
                       const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::testing
