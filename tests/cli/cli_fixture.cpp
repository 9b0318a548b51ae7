/*
 * Runs the command-line program's RunCli inside the test process, with string streams standing in
 * for its output and error. It can also run it from another working folder, which WorkingFolder
 * sets when built and puts back when destroyed.
 */
#include "cli_fixture.h"

#include <sstream>

#include "cli/run_cli.h"

namespace tilewright::testing {

// The exit code and everything written to both streams are returned together, so a test can check
// all three after one run.
CliResult RunInProcess(const std::vector<std::string>& arguments, const std::shared_ptr<FileOpener>& files) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCli(arguments, out, err, files);
  return CliResult{code, out.str(), err.str()};
}

// The current folder is read before it is changed, so the destructor can return to it; the working
// folder is shared by the whole process.
WorkingFolder::WorkingFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

WorkingFolder::~WorkingFolder() { std::filesystem::current_path(before_); }

// The folder is restored when `here` goes out of scope, after the result has been built.
CliResult RunInProcessFrom(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                           const std::shared_ptr<FileOpener>& files) {
  const WorkingFolder here(folder);
  return RunInProcess(arguments, files);
}

}  // namespace tilewright::testing
