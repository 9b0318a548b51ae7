#pragma once

#include <cstdint>
#include <filesystem>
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

// The working folder changed to `folder` while this lives, so that files are named as a user
// there would name them.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& folder);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// Runs the commands from `folder`.
CliResult RunInProcessFrom(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                           const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::testing
