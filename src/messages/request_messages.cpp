/*
 * Builds the messages for requests a file cannot take and the lines reporting tiles changed. Most
 * begin with the file's name. HoldsMaps gives "name holds N map(s)" for the messages about map
 * counts. ShapeWordsProblem and TilesCount are shared with the picture and menu texts.
 */
#include "messages/request_messages.h"

#include "editing/request.h"

namespace tilewright {
namespace {

// The texts spell out four maps and map 5, so a change of kMostMaps stops the build here until
// they are reworded.
static_assert(kMostMaps == 4, "the messages spell the limit out");

std::string HoldsMaps(std::string_view name, std::size_t maps) {
  std::string text(name);
  text += " holds ";
  text += std::to_string(maps);
  // One map reads in the singular, as in "a.sav holds 1 map"; 2 gives "a.sav holds 2 maps".
  text += maps == 1 ? " map" : " maps";
  return text;
}

}  // namespace

std::string RowNotOfferedMessage(std::string_view name, std::size_t maps, std::string_view row) {
  return HoldsMaps(name, maps) + "; " + std::string(row) + " is offered only for files of more than one map.";
}

std::string NoSuchMapMessage(std::string_view name, std::size_t maps, int map) {
  return HoldsMaps(name, maps) + "; it has no map " + std::to_string(map) + ".";
}

std::string MapNotEditedMessage(std::string_view name, std::size_t maps, int map) {
  return HoldsMaps(name, maps) + "; Tilewright edits the first four only, so map " + std::to_string(map) +
         " cannot be edited.";
}

std::string AreaOutsideMapMessage(std::string_view name, int x, int y, int largestX, int largestY) {
  return std::string(name) + ": the area's corner " + std::to_string(x) + "," + std::to_string(y) +
         " lies outside the map (x from 0 to " + std::to_string(largestX) + ", y from 0 to " +
         std::to_string(largestY) + ").";
}

std::string NoShapeForAreaMessage(std::string_view name, int doubleWidth, int height, std::size_t tiles) {
  return std::string(name) + ": no area can be measured: " + ShapeWordsProblem(doubleWidth, height, tiles);
}

std::string ShapeWordsProblem(int doubleWidth, int height, std::size_t tiles) {
  // With 80, 50 and 4000 this reads "the first two words of the map header, 80 and 50, do not make
  // 4000 tiles (twice the width, then the height)".
  return "the first two words of the map header, " + std::to_string(doubleWidth) + " and " + std::to_string(height) +
         ", do not make " + std::to_string(tiles) + " tiles (twice the width, then the height)";
}

// 0 and every count but 1 take "tiles".
std::string TilesCount(std::size_t tiles) { return std::to_string(tiles) + (tiles == 1 ? " tile" : " tiles"); }

std::string TilesChangedLine(std::string_view name, int map, std::size_t tiles, bool dryRun) {
  std::string line(name);
  line += ": map " + std::to_string(map) + ": " + TilesCount(tiles);
  line += dryRun ? " would change" : " changed";
  return line;
}

std::string MapsLeftAloneLine(std::string_view name, std::size_t maps) {
  std::string line(name);
  // The maps past the fourth are named from 5. With 5 maps the line is "a.sav: map 5: left as it
  // is"; with 7 it is "a.sav: maps 5 to 7: left as they are". Both end with the note on the first
  // four.
  if (maps == kMostMaps + 1) {
    line += ": map 5: left as it is";
  } else {
    line += ": maps 5 to " + std::to_string(maps) + ": left as they are";
  }
  return line + "; Tilewright edits the first four maps only";
}

std::string NoFileMatchesMessage(std::string_view pattern) { return std::string(pattern) + " matches no file."; }

}  // namespace tilewright
