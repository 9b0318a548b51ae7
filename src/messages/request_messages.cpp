#include "messages/request_messages.h"

#include "editing/request.h"

namespace tilewright {
namespace {

static_assert(kMostMaps == 4, "the messages spell the limit out");

std::string HoldsMaps(std::string_view name, std::size_t maps) {
  std::string text(name);
  text += " holds ";
  text += std::to_string(maps);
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

std::string TilesCount(std::size_t tiles) { return std::to_string(tiles) + (tiles == 1 ? " tile" : " tiles"); }

std::string TilesChangedLine(std::string_view name, int map, std::size_t tiles, bool dryRun) {
  std::string line(name);
  line += ": map " + std::to_string(map) + ": " + TilesCount(tiles);
  line += dryRun ? " would change" : " changed";
  return line;
}

std::string MapsLeftAloneLine(std::string_view name, std::size_t maps) {
  std::string line(name);
  if (maps == kMostMaps + 1) {
    line += ": map 5: left as it is";
  } else {
    line += ": maps 5 to " + std::to_string(maps) + ": left as they are";
  }
  return line + "; Tilewright edits the first four maps only";
}

std::string NoFileMatchesMessage(std::string_view pattern) { return std::string(pattern) + " matches no file."; }

}  // namespace tilewright
