#include "cli/request_checks.h"

#include <algorithm>

#include "editing/improvement_rows.h"
#include "editing/map_settings.h"
#include "editing/row_names.h"

namespace tilewright::cli {
namespace {

std::string HoldsMaps(std::string_view name, std::size_t maps) {
  std::string text(name);
  text += " holds ";
  text += std::to_string(maps);
  text += maps == 1 ? " map" : " maps";
  return text;
}

std::string NoMap(std::string_view name, std::size_t maps, int map) {
  return HoldsMaps(name, maps) + "; it has no map " + std::to_string(map) + ".";
}

// The first row asked for that the file's list does not offer.
std::optional<std::string> RowNotOffered(const std::set<int>& rows, std::size_t offered,
                                         const std::vector<std::string>& texts) {
  for (int row : rows) {
    if (static_cast<std::size_t>(row) >= offered) return texts[static_cast<std::size_t>(row)];
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Refusal(const EditRequest& request, std::string_view name, std::size_t maps) {
  const auto number = static_cast<std::int16_t>(maps);
  std::optional<std::string> row = RowNotOffered(request.ApplyRows, ApplyRowTexts(number).size(), AllApplyRows());
  if (!row) row = RowNotOffered(request.ImproveRows, ImproveRowTexts(number).size(), AllImproveRows());
  if (row) return HoldsMaps(name, maps) + "; " + *row + " is offered only for files of more than one map.";

  for (int map : request.Maps) {
    if (static_cast<std::size_t>(map) > maps) return NoMap(name, maps, map);
    if (map > kMostMaps) {
      static_assert(kMostMaps == 4, "the message spells the limit out");
      return HoldsMaps(name, maps) + "; Tilewright edits the first four only, so map " + std::to_string(map) +
             " cannot be edited.";
    }
  }
  return std::nullopt;
}

std::optional<std::string> MissingMap(const std::set<int>& asked, std::string_view name, std::size_t maps) {
  for (int map : asked) {
    if (static_cast<std::size_t>(map) > maps) return NoMap(name, maps, map);
  }
  return std::nullopt;
}

std::vector<int> MapsAskedFor(const EditRequest& request, std::size_t maps) {
  if (!request.Maps.empty()) return {request.Maps.begin(), request.Maps.end()};
  std::vector<int> every;
  for (int map = 1; map <= static_cast<int>(std::min<std::size_t>(maps, kMostMaps)); ++map) every.push_back(map);
  return every;
}

}  // namespace tilewright::cli
