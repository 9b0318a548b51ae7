#pragma once

#include <cstdint>

#include "support/save_builder.h"

namespace tilewright::testing {

// Paints a world that looks like one of the game's into every map of a built save, whose header
// gives the shape (SaveShape::MapWidth): continents in an ocean, glaciers and tundra towards the
// poles, mountains and hills where the land is high, deserts and jungles by latitude; cities
// joined by roads, with irrigated land, a few units and some pollution around them. Only byte 0
// and Improvements of each tile are set; the terrain bits of byte 0 are 0 to 10.
void PaintLandscape(BuiltSave& save, int mapWidth, std::uint32_t seed);

}  // namespace tilewright::testing
