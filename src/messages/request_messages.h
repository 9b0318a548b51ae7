#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tilewright {

// What tilewright-cli says of a request on one file: why it cannot be carried out as asked, and
// what it changed. `name` is the file as the program shows it.

// A row that the lists offer only for files of more than one map.
std::string RowNotOfferedMessage(std::string_view name, std::size_t maps, std::string_view row);
// A map the file does not hold.
std::string NoSuchMapMessage(std::string_view name, std::size_t maps, int map);
// A map beyond the fourth, which Tilewright does not edit.
std::string MapNotEditedMessage(std::string_view name, std::size_t maps, int map);

// An area of the request with a corner outside the map, whose x runs from 0 to `largestX` and y
// from 0 to `largestY`.
std::string AreaOutsideMapMessage(std::string_view name, int x, int y, int largestX, int largestY);
// An area on a file whose map header does not give the map's shape: the first two words, as
// they stand, and the file's number of tiles per map.
std::string NoShapeForAreaMessage(std::string_view name, int doubleWidth, int height, std::size_t tiles);
// Why those words give no shape, as every refusal that needs the shape says it.
std::string ShapeWordsProblem(int doubleWidth, int height, std::size_t tiles);

// "1 tile", "54 tiles".
std::string TilesCount(std::size_t tiles);

// How many tiles of a map a request changed, or with `dryRun` would change.
std::string TilesChangedLine(std::string_view name, int map, std::size_t tiles, bool dryRun);
// The maps beyond the fourth of a file of `maps` maps, which a request leaves as they are.
std::string MapsLeftAloneLine(std::string_view name, std::size_t maps);

// A wildcard that matches no file.
std::string NoFileMatchesMessage(std::string_view pattern);

}  // namespace tilewright
