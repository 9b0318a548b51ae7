#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/improvement_rows.h"

namespace tilewright {

// A colour of the pictures: red, green and blue.
struct LegendColour {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  bool operator==(const LegendColour&) const = default;
};

// The colours of the pictures.
struct PictureColours {
  std::array<LegendColour, kTerrainRows> Terrains;  // in the order of the terrain rows
  LegendColour OtherTerrain;                        // a terrain value of 11 to 15
  LegendColour City;
  LegendColour Marked;  // a tile the request would change
  LegendColour OffMap;
};

// One line of a picture's legend: what a colour shows.
struct LegendLine {
  std::string Shows;
  LegendColour Colour;
};

// The legend of the pictures, in the order it is listed: the terrains, the other values, the
// cities, the tiles a request would change, outside the map.
std::vector<LegendLine> LegendLines(const PictureColours& colours);

}  // namespace tilewright
