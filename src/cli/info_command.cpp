#include "cli/info_command.h"

#include "cli/census_report.h"
#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/file_census.h"
#include "cli/help_text.h"
#include "cli/platform.h"
#include "cli/report.h"
#include "savefile/outcome_messages.h"

namespace tilewright::cli {

int RunInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files) {
  InfoRequest request;
  const Parsed parsed = ParseInfo(arguments, request);
  if (parsed.Help) {
    out << HelpText();
    return kExitOk;
  }
  if (!parsed.Error.empty()) {
    ReportUsageError(err, parsed.Error);
    return kExitUsage;
  }

  int code = kExitOk;
  bool first = true;
  if (request.Json) out << '[';
  for (const std::string& name : request.Files) {
    FileCensus census;
    const LoadOutcome outcome = TakeFileCensus(PathFromArgument(name), census, files);
    const std::optional<std::string> refusal = LoadMessage(name, outcome);
    if (refusal) {
      ReportProblem(err, *refusal);
      code = Worse(code, kExitFileRefused);
    }
    if (request.Json) {
      out << (first ? "\n" : ",\n");
      if (refusal) {
        WriteRefusalJson(out, name, *refusal);
      } else {
        WriteCensusJson(out, name, census);
      }
      first = false;
    } else if (!refusal) {
      if (!first) out << '\n';
      WriteCensusText(out, name, census);
      first = false;
    }
  }
  if (request.Json) out << "\n]\n";  // there is at least one FILE, so at least one element
  return code;
}

}  // namespace tilewright::cli
