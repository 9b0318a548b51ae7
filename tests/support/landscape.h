#pragma once

#include <cstdint>

#include "support/save_builder.h"

namespace tilewright::testing {

// Paints a world that looks like one of the game's into every map of a built save, whose header
// gives the shape (SaveShape::MapWidth): continents in an ocean, glaciers and tundra towards the
// poles, mountains and hills where the land is high, deserts and jungles by latitude; cities
// joined by roads, with irrigated land, a few units and some pollution around them; rivers from
// the hills to the sea, landmasses numbered as the game numbers them, and each city's
// civilization owning the land around it. Of each tile, byte 0 (terrain 0 to 10 and the river
// bit), the Improvements, byte 3 (landmass) and the owner in byte 5 are set.
void PaintLandscape(BuiltSave& save, int mapWidth, std::uint32_t seed);

}  // namespace tilewright::testing
