#include "cli_fixture.h"

#include <sstream>

#include "cli/run_cli.h"

namespace tilewright::testing {

CliResult RunInProcess(const std::vector<std::string>& arguments, const std::shared_ptr<FileOpener>& files) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCli(arguments, out, err, files);
  return CliResult{code, out.str(), err.str()};
}

}  // namespace tilewright::testing
