/*
 * Builds the map window's texts by appending numbers and given strings in a fixed order, with no
 * checks on the values given.
 */
#include "messages/map_window_texts.h"

namespace tilewright {

std::string MapWindowTitle(int mapNumber, std::string_view fileName) {
  std::string title = "Map " + std::to_string(mapNumber) + " - ";
  title += fileName;
  return title;
}

std::string TileStatus(const TileFacts& tile) {
  std::string text = "x " + std::to_string(tile.X) + ", y " + std::to_string(tile.Y) + ": ";
  text += tile.Terrain;
  // Improvements follow the terrain after "; " and are parted by ", ". With none held, ";
  // landmass" follows the terrain at once.
  for (std::size_t i = 0; i < tile.Holding.size(); ++i) {
    text += i == 0 ? "; " : ", ";
    text += tile.Holding[i];
  }
  text += "; landmass " + std::to_string(tile.Landmass);
  // 15 reads as no owner; any other number is printed as an owner.
  text += tile.Owner == 15 ? ", no owner" : ", owner " + std::to_string(tile.Owner);
  if (tile.River) text += ", river";
  return text;
}

std::string LandmassesText(const std::vector<int>& landmasses) {
  if (landmasses.empty()) return "Any landmass";
  std::string text = landmasses.size() == 1 ? "Landmass " : "Landmasses ";
  // The numbers appear in the vector's order as given, neither sorted nor merged.
  for (std::size_t i = 0; i < landmasses.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(landmasses[i]);
  }
  return text;
}

std::string AreaText(const std::optional<MapArea>& area) {
  if (!area) return "The whole map";
  return "x " + std::to_string(area->TopLeft.X) + " to " + std::to_string(area->BottomRight.X) + ", y " +
         std::to_string(area->TopLeft.Y) + " to " + std::to_string(area->BottomRight.Y);
}

}  // namespace tilewright
