/*
 * Checks a request against a loaded save file before anything is carried out. Refusal looks at the
 * rows first, then the maps asked for, then the area, and returns only the first reason it finds
 * as a message. MissingMap checks only that the maps asked for exist. MapsAskedFor turns the
 * request into the maps to work on, numbered from 1.
 */
#include "cli/request_checks.h"

#include <algorithm>

#include "editing/improvement_rows.h"
#include "editing/map_geometry.h"
#include "editing/request.h"
#include "editing/row_names.h"
#include "messages/request_messages.h"

namespace tilewright::cli {
namespace {

// The first row asked for that the file's list does not offer.
std::optional<std::string> RowNotOffered(const std::vector<int>& rows, std::size_t offered,
                                         const std::vector<std::string>& texts) {
  for (int row : rows) {
    // A row at or past the length of the file's list is refused and named by its text in the full
    // list, so every row must lie within that full list.
    if (static_cast<std::size_t>(row) >= offered) return texts[static_cast<std::size_t>(row)];
  }
  return std::nullopt;
}

// Why the area cannot be measured on the file's maps, if it cannot: the corners must lie on the
// map, of the shape its header gives.
std::optional<std::string> AreaRefusal(const MapArea& area, std::string_view name, const SaveFile& save) {
  const ShapeWords words = ShapeWordsOf(save.MapHeader());
  const std::optional<MapShape> shape = ShapeOf(words, save.TileCount());
  if (!shape) return NoShapeForAreaMessage(name, words.DoubleWidth, words.Height, save.TileCount());
  // The largest x is twice the shape's width less one: a shape 40 wide takes x up to 79, and y
  // runs up to the height less one.
  const int largestX = 2 * shape->Width - 1;
  const int largestY = shape->Height - 1;
  for (const GameCoordinates corner : {area.TopLeft, area.BottomRight}) {
    if (corner.X > largestX || corner.Y > largestY) {
      return AreaOutsideMapMessage(name, corner.X, corner.Y, largestX, largestY);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Refusal(const EditRequest& request, std::string_view name, const SaveFile& save) {
  const std::size_t maps = save.MapCount();
  // The lists of rows offered are built from how many maps the file holds.
  const auto number = static_cast<std::int16_t>(maps);
  std::optional<std::string> row =
      RowNotOffered(request.Change.ApplyRows, ApplyRowTexts(number).size(), AllApplyRows());
  if (!row) row = RowNotOffered(request.Change.ImproveRows, ImproveRowTexts(number).size(), AllImproveRows());
  if (row) return RowNotOfferedMessage(name, maps, *row);

  for (int map : request.Maps) {
    // Maps are numbered from 1, so with 3 maps held, map 3 passes and map 4 is refused as missing;
    // a held map past kMostMaps is refused on the next line.
    if (static_cast<std::size_t>(map) > maps) return NoSuchMapMessage(name, maps, map);
    if (map > kMostMaps) return MapNotEditedMessage(name, maps, map);
  }
  // The area check comes last, so its answer is the result only when rows and maps passed.
  if (request.Change.Where.Area) return AreaRefusal(*request.Change.Where.Area, name, save);
  return std::nullopt;
}

std::optional<std::string> MissingMap(const std::set<int>& asked, std::string_view name, std::size_t maps) {
  for (int map : asked) {
    if (static_cast<std::size_t>(map) > maps) return NoSuchMapMessage(name, maps, map);
  }
  return std::nullopt;
}

std::vector<int> MapsAskedFor(const EditRequest& request, std::size_t maps) {
  if (!request.Maps.empty()) return {request.Maps.begin(), request.Maps.end()};
  std::vector<int> every;
  // With no maps named, every map from 1 up to the smaller of the file's count and kMostMaps; a
  // file holding fewer maps than kMostMaps gives all of them.
  for (int map = 1; map <= static_cast<int>(std::min<std::size_t>(maps, kMostMaps)); ++map) every.push_back(map);
  return every;
}

}  // namespace tilewright::cli
