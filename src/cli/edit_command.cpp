#include "cli/edit_command.h"

#include <optional>

#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/file_operands.h"
#include "cli/platform.h"
#include "cli/report.h"
#include "cli/request_checks.h"
#include "editing/apply.h"
#include "editing/improvement_rows.h"
#include "messages/outcome_messages.h"
#include "messages/request_messages.h"

namespace tilewright::cli {
namespace {

// The request for each map it is carried out on, as the window would hold it after the same
// selections; the other maps get an empty request, which changes no tile.
std::vector<Request> RequestsFor(const EditRequest& request, const std::vector<int>& maps, std::size_t mapCount) {
  std::vector<Request> requests(std::min<std::size_t>(mapCount, kMostMaps));
  for (int map : maps) requests[static_cast<std::size_t>(map - 1)] = request.Change;
  return requests;
}

int EditFile(const EditRequest& request, const FileOperand& file, std::ostream& out, std::ostream& err,
             const std::shared_ptr<FileOpener>& files) {
  if (file.Refusal) {
    ReportProblem(err, *file.Refusal);
    return kExitFileRefused;
  }
  SaveFile save(files);
  // A dry run only reads, so it works on files the user may not write.
  const FileAccess access = request.DryRun ? FileAccess::ReadOnly : FileAccess::ReadWrite;
  const LoadOutcome outcome = save.OpenSave(PathToOpen(file.Name), access);
  if (const std::optional<std::string> message = LoadMessage(file.Shown, outcome)) {
    ReportProblem(err, *message);
    return kExitFileRefused;
  }
  if (const std::optional<std::string> refusal = Refusal(request, file.Shown, save)) {
    ReportProblem(err, *refusal);
    return kExitFileRefused;
  }

  const std::vector<int> maps = MapsAskedFor(request, save.MapCount());
  const std::vector<Request> requests = RequestsFor(request, maps, save.MapCount());
  std::vector<std::size_t> changed;
  if (request.DryRun) {
    changed = CountChanges(save, requests);
  } else {
    // As the window's Apply: every map's request, then one write-back.
    changed = ApplyToMaps(save, requests);
    const WriteOutcome written = save.WriteMaps();
    if (!written.Succeeded()) {
      ReportProblem(err, SaveFailureMessage(file.Shown, *written.Problem));
      return kExitWriteFailed;
    }
  }

  for (int map : maps) {
    out << TilesChangedLine(file.Shown, map, changed[static_cast<std::size_t>(map - 1)], request.DryRun) << '\n';
  }
  if (request.Maps.empty() && save.MapCount() > kMostMaps) out << MapsLeftAloneLine(file.Shown, save.MapCount()) << '\n';
  return kExitOk;
}

}  // namespace

int RunEdit(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files) {
  const Parsed<EditRequest> parsed = ParseEdit(arguments);
  if (const NoRequest* answer = std::get_if<NoRequest>(&parsed)) return Answer(*answer, out, err);
  const EditRequest& request = std::get<EditRequest>(parsed);

  int code = kExitOk;
  for (const FileOperand& file : FileOperands(request.Files)) {
    code = Worse(code, EditFile(request, file, out, err, files));
  }
  return code;
}

}  // namespace tilewright::cli
