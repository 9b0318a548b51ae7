/*
 * Runs the info command: it parses the arguments, then takes each operand's census and prints it
 * as text, or as elements of one JSON array, reporting every refusal to err. In JSON a refused
 * file still gets its own element, so the array has one entry per operand; text output leaves that
 * file out.
 */
#include "cli/info_command.h"

#include "cli/census_report.h"
#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/file_census.h"
#include "cli/file_operands.h"
#include "cli/platform.h"
#include "cli/report.h"
#include "messages/outcome_messages.h"

namespace tilewright::cli {

int RunInfo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files) {
  const Parsed<InfoRequest> parsed = ParseInfo(arguments);
  if (const NoRequest* answer = std::get_if<NoRequest>(&parsed)) return Answer(*answer, out, err);
  const InfoRequest& request = std::get<InfoRequest>(parsed);

  int code = kExitOk;
  bool first = true;
  if (request.Json) out << '[';
  for (const FileOperand& file : FileOperands(request.Files)) {
    FileCensus census;
    std::optional<std::string> refusal = file.Refusal;
    // An operand that already carries a refusal is never opened; otherwise a failed load supplies
    // the refusal message.
    if (!refusal) refusal = LoadMessage(file.Shown, TakeFileCensus(PathToOpen(file.Name), census, files));
    if (refusal) {
      ReportProblem(err, *refusal);
      code = Worse(code, kExitFileRefused);
    }
    if (request.Json) {
      out << (first ? "\n" : ",\n");
      if (refusal) {
        WriteRefusalJson(out, file.Name, *refusal);
      } else {
        WriteCensusJson(out, file.Name, census);
      }
      first = false;
    } else if (!refusal) {
      if (!first) out << '\n';
      WriteCensusText(out, file.Shown, census);
      first = false;
    }
  }
  if (request.Json) out << "\n]\n";  // there is at least one FILE, so at least one element
  return code;
}

}  // namespace tilewright::cli
