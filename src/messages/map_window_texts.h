#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/tile_limits.h"

namespace tilewright {

// The map window's words.

// Its title: which map of which file it shows.
std::string MapWindowTitle(int mapNumber, std::string_view fileName);
inline constexpr std::string_view kMapWindowTitleNoFile = "Map";

// Shown instead of a map while no file is.
inline constexpr std::string_view kNoMapNotice = "Load a savegame or scenario to see its map here.";

// What the status line tells of the tile under the pointer.
struct TileFacts {
  int X = 0;  // its coordinates as the game shows them
  int Y = 0;
  std::string Terrain;
  std::vector<std::string> Holding;  // the improvements it holds, by the rows' names
  int Landmass = 0;
  int Owner = 0;  // a civilization, 0 to 7, or 15 for none
  bool River = false;
};
// "x 24, y 13: Grassland; Irrigation, Road; landmass 5, owner 3, river".
std::string TileStatus(const TileFacts& tile);

// The map window's bar of limits: a drop-down list of owners and one of rivers, in the order of
// these texts; the landmasses taken with Shift+click; the area dragged on the map.
inline constexpr std::array<std::string_view, 10> kOwnerChoices = {
    "Any owner",      "Civilization 0", "Civilization 1", "Civilization 2", "Civilization 3",
    "Civilization 4", "Civilization 5", "Civilization 6", "Civilization 7", "No owner"};
inline constexpr std::array<std::string_view, 3> kRiverChoices = {"With or without a river", "With a river",
                                                                  "Without a river"};
// "Any landmass", "Landmass 3", "Landmasses 3, 7".
std::string LandmassesText(const std::vector<int>& landmasses);
// "The whole map", or the area's corners: "x 2 to 9, y 0 to 5".
std::string AreaText(const std::optional<MapArea>& area);
inline constexpr std::string_view kAnyLandmassButton = "Any landmass";
// The legend's line for the outline of the area.
inline constexpr std::string_view kAreaLegend = "The area the request is limited to";

}  // namespace tilewright
