/*
 * Writes each problem as one line of the error stream; usage errors also get the help pointer.
 */
#include "cli/report.h"

namespace tilewright::cli {

std::string OneLine(std::string_view text) {
  std::string line;
  bool pendingBreak = false;
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      pendingBreak = true;
      continue;
    }
    // Leading and trailing breaks add nothing, so "a", two breaks, "b" and a break give "a b".
    if (pendingBreak && !line.empty()) line += ' ';
    pendingBreak = false;
    line += c;
  }
  return line;
}

void ReportProblem(std::ostream& err, std::string_view text) {
  err << kCliProgramName << ": " << OneLine(text) << '\n';
}

void ReportUsageError(std::ostream& err, std::string_view text) {
  ReportProblem(err, text);
  err << CliHelpPointer() << '\n';
}

}  // namespace tilewright::cli
