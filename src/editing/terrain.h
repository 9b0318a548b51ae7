#pragma once

#include <cstdint>

namespace tilewright {

// A tile's terrain: the low four bits of byte 0 of its record. The high bits carry the river
// and resource flags, which do not change what kind of land a tile is.
constexpr std::uint8_t TerrainOf(std::uint8_t byte0) { return static_cast<std::uint8_t>(byte0 & 0x0F); }

}  // namespace tilewright
