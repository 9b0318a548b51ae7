#include "cli/edit_command.h"

#include <algorithm>
#include <optional>

#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/file_operands.h"
#include "cli/platform.h"
#include "cli/report.h"
#include "editing/apply.h"
#include "editing/improvement_rows.h"
#include "editing/index_list.h"
#include "editing/row_names.h"
#include "messages/outcome_messages.h"

namespace tilewright::cli {
namespace {

std::string HoldsMaps(std::string_view shown, std::size_t maps) {
  std::string text(shown);
  text += " holds ";
  text += std::to_string(maps);
  text += maps == 1 ? " map" : " maps";
  return text;
}

// The first row asked for that the file's list does not offer.
std::optional<std::string> RowNotOffered(const std::set<int>& rows, std::size_t offered,
                                         const std::vector<std::string>& texts) {
  for (int row : rows) {
    if (static_cast<std::size_t>(row) >= offered) return texts[static_cast<std::size_t>(row)];
  }
  return std::nullopt;
}

// Why the request cannot be carried out on this file as asked, if it cannot. Then nothing of it
// is carried out. Here and below, `shown` is the file's name as the program shows it.
std::optional<std::string> Refusal(const EditRequest& request, std::string_view shown, std::size_t maps) {
  const auto number = static_cast<std::int16_t>(maps);
  std::optional<std::string> row = RowNotOffered(request.ApplyRows, ApplyRowTexts(number).size(), AllApplyRows());
  if (!row) row = RowNotOffered(request.ImproveRows, ImproveRowTexts(number).size(), AllImproveRows());
  if (row) return HoldsMaps(shown, maps) + "; " + *row + " is offered only for files of more than one map.";

  for (int map : request.Maps) {
    if (static_cast<std::size_t>(map) > maps) {
      return HoldsMaps(shown, maps) + "; it has no map " + std::to_string(map) + ".";
    }
    if (map > kMostMaps) {
      static_assert(kMostMaps == 4, "the message spells the limit out");
      return HoldsMaps(shown, maps) + "; Tilewright edits the first four only, so map " + std::to_string(map) +
             " cannot be edited.";
    }
  }
  return std::nullopt;
}

// The maps the request is for, numbered from 1.
std::vector<int> MapsAskedFor(const EditRequest& request, std::size_t maps) {
  if (!request.Maps.empty()) return {request.Maps.begin(), request.Maps.end()};
  std::vector<int> every;
  for (int map = 1; map <= static_cast<int>(std::min<std::size_t>(maps, kMostMaps)); ++map) every.push_back(map);
  return every;
}

std::string IndexListOf(const std::set<int>& rows, std::size_t rowCount) {
  return BuildIndexList(static_cast<int>(rowCount), [&rows](int row) { return rows.contains(row); });
}

// The request as the window would hold it after the same selections, in the records of the
// maps asked for; the other records stay empty, and an empty record changes no tile.
Settings SettingsFor(const EditRequest& request, const std::vector<int>& maps, std::size_t mapCount) {
  const auto number = static_cast<std::int16_t>(mapCount);
  const MapSettings record{request.Choice, IndexListOf(request.ApplyRows, ApplyRowTexts(number).size()),
                           IndexListOf(request.ImproveRows, ImproveRowTexts(number).size())};
  Settings settings;
  for (int map : maps) settings.Record(map) = record;
  return settings;
}

std::string ChangeLine(std::string_view shown, int map, std::size_t tiles, bool dryRun) {
  std::string line(shown);
  line += ": map " + std::to_string(map) + ": " + std::to_string(tiles) + (tiles == 1 ? " tile " : " tiles ");
  line += dryRun ? "would change" : "changed";
  return line;
}

std::string LeftAloneLine(std::string_view shown, std::size_t maps) {
  static_assert(kMostMaps == 4, "the line spells the limit out");
  std::string line(shown);
  if (maps == kMostMaps + 1) {
    line += ": map 5: left as it is";
  } else {
    line += ": maps 5 to " + std::to_string(maps) + ": left as they are";
  }
  return line + "; Tilewright edits the first four maps only";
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
  if (const std::optional<std::string> refusal = Refusal(request, file.Shown, save.MapCount())) {
    ReportProblem(err, *refusal);
    return kExitFileRefused;
  }

  const std::vector<int> maps = MapsAskedFor(request, save.MapCount());
  Settings settings = SettingsFor(request, maps, save.MapCount());
  std::vector<std::size_t> changed;
  if (request.DryRun) {
    changed = CountChanges(save, settings, request.Choice);
  } else {
    // As the window's Apply: every map's request, then one write-back.
    changed = ApplyToMaps(save, settings, request.Choice);
    const WriteOutcome written = save.WriteMaps();
    if (!written.Succeeded()) {
      ReportProblem(err, SaveFailureMessage(file.Shown, *written.Problem));
      return kExitWriteFailed;
    }
  }

  for (int map : maps) {
    out << ChangeLine(file.Shown, map, changed[static_cast<std::size_t>(map - 1)], request.DryRun) << '\n';
  }
  if (request.Maps.empty() && save.MapCount() > kMostMaps) out << LeftAloneLine(file.Shown, save.MapCount()) << '\n';
  return kExitOk;
}

}  // namespace

int RunEdit(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
            const std::shared_ptr<FileOpener>& files) {
  EditRequest request;
  if (const auto settled = SettledByParsing(ParseEdit(arguments, request), out, err)) return *settled;

  int code = kExitOk;
  for (const FileOperand& file : FileOperands(request.Files)) {
    code = Worse(code, EditFile(request, file, out, err, files));
  }
  return code;
}

}  // namespace tilewright::cli
