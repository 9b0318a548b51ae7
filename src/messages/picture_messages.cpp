/*
 * Words what tilewright-cli picture reports. Each line about one map begins with MapPart's "name:
 * map N: " prefix, and tile counts come from TilesCount, so one tile reads in the singular.
 */
#include "messages/picture_messages.h"

#include "messages/request_messages.h"

namespace tilewright {
namespace {

std::string MapPart(std::string_view name, int map) {
  std::string line(name);
  line += ": map " + std::to_string(map) + ": ";
  return line;
}

}  // namespace

std::string PictureWrittenLine(std::string_view name, int map, std::string_view output,
                               std::optional<std::size_t> marked, bool beyondTheFourth) {
  std::string line = MapPart(name, map);
  // 12 marked tiles on map 2 of a.sav, written to m2.bmp, read "a.sav: map 2: 12 tiles would
  // change; picture written to m2.bmp". With no count, the clause is left out.
  if (marked) line += TilesCount(*marked) + " would change; ";
  line += "picture written to ";
  line += output;
  // This note comes after the output, whether or not a count was given.
  if (beyondTheFourth) line += "; no tile is marked, as Tilewright edits the first four maps only";
  return line;
}

std::string PictureNotWrittenMessage(std::string_view name, int map, std::string_view output,
                                     std::string_view why) {
  std::string line = MapPart(name, map);
  line += "the picture could not be written to ";
  line += output;
  line += ": ";
  line += why;
  return line;
}

std::string PictureOverTheFileMessage(std::string_view name, int map) {
  return MapPart(name, map) + "the picture is not written over the file itself; name another with -o";
}

// It reads as the why that PictureNotWrittenMessage puts after a colon, so it begins in lower case
// and has no full stop.
std::string_view NoMemoryForThePicture() { return "there was not enough memory for it"; }

std::string NoMapShapeMessage(std::string_view name, int doubleWidth, int height, std::size_t tiles) {
  return std::string(name) + ": no picture drawn: " + ShapeWordsProblem(doubleWidth, height, tiles);
}

// The count is printed as given, so the plural reads well only for two or more files.
std::string SeveralFilesMessage(std::string_view pattern, std::size_t files) {
  std::string line(pattern);
  line += " matches " + std::to_string(files) + " files; 'picture' draws one FILE at a time.";
  return line;
}

}  // namespace tilewright
