/*
 * Runs one command line. The first argument picks info, edit or picture, which are handed the
 * remaining arguments, or asks for the help or the version text; anything else, or no argument at
 * all, is a usage error. Afterwards the output is flushed and checked, and a write that failed is
 * folded into the exit code through Worse.
 */
#include "cli/run_cli.h"

#include "cli/edit_command.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/info_command.h"
#include "cli/picture_command.h"
#include "cli/report.h"
#include "messages/cli_usage.h"

namespace tilewright::cli {
namespace {

int RunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
               const std::shared_ptr<FileOpener>& files) {
  if (arguments.empty()) {
    ReportUsageError(err, NoCommandProblem());
    return kExitUsage;
  }
  const std::string& command = arguments.front();
  // The command's own arguments, without the command's name.
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "info") return RunInfo(rest, out, err, files);
  if (command == "edit") return RunEdit(rest, out, err, files);
  if (command == "picture") return RunPicture(rest, out, err, files);
  if (command == "--help" || command == "-h" || command == "help") {
    out << HelpText();
    return kExitOk;
  }
  if (command == "--version") {
    out << VersionText();
    return kExitOk;
  }
  ReportUsageError(err, UnknownCommandProblem(command));
  return kExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const std::shared_ptr<FileOpener>& files) {
  int code = RunCommand(arguments, out, err, files);
  // A full disk or a closed pipe must not pass for a result that was printed.
  out.flush();
  // Checked only after the flush, since buffered text may fail to reach its target only then.
  if (!out) {
    ReportProblem(err, "the output could not be written");
    code = Worse(code, kExitOutputFailed);
  }
  return code;
}

}  // namespace tilewright::cli
