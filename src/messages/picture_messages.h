#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tilewright {

// What tilewright-cli picture says of the pictures it draws. `name` is the save file and
// `output` the picture's file, both as the program shows them.

// A picture written; `marked` tells how many tiles of it the request would change, when it
// marks them. `beyondTheFourth`: the map has a request but lies beyond the four Tilewright edits.
std::string PictureWrittenLine(std::string_view name, int map, std::string_view output,
                               std::optional<std::size_t> marked, bool beyondTheFourth);
std::string PictureNotWrittenMessage(std::string_view name, int map, std::string_view output,
                                     std::string_view why);
std::string PictureOverTheFileMessage(std::string_view name, int map);
// Why a picture could not be written when memory ran out.
std::string_view NoMemoryForThePicture();

// A map header whose first two words do not give the map's number of tiles.
std::string NoMapShapeMessage(std::string_view name, int doubleWidth, int height, std::size_t tiles);

// A wildcard that matches several files, where picture draws one.
std::string SeveralFilesMessage(std::string_view pattern, std::size_t files);

}  // namespace tilewright
