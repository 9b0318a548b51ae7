#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilewright {

// The map window's words.

// Its title: which map of which file it shows.
std::string MapWindowTitle(int mapNumber, std::string_view fileName);
inline constexpr std::string_view kMapWindowTitleNoFile = "Map";

// Shown instead of a map while no file is.
inline constexpr std::string_view kNoMapNotice = "Load a savegame or scenario to see its map here.";

// The status line for the tile under the pointer: its coordinates as the game shows them, its
// terrain and the improvements it holds ("x 24, y 13: Grassland; Irrigation, Road").
std::string TileStatus(int x, int y, std::string_view terrain, const std::vector<std::string>& holding);

}  // namespace tilewright
