#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "savefile/map_data.h"

namespace tilewright {

// One request in the form that lets many tiles be changed at once: a tile is picked when its
// terrain is one of the picked terrains, when it holds any of SingleBits, or when it holds both
// bits of one of the BothBits; a picked tile's Improvements become (Improvements | OrMask) & AndMask.
struct PickRule {
  std::array<std::uint8_t, 16> PickedTerrains{};  // 0xFF for a picked terrain value, 0 otherwise
  std::uint8_t SingleBits = 0;
  std::array<std::uint8_t, 3> BothBits{};
  std::size_t BothBitsCount = 0;
  std::uint8_t OrMask = 0;
  std::uint8_t AndMask = 0xFF;
};

// Changes the first tiles of `block` by `rule`, sixteen at a time, where the processor has the
// instructions for it. Returns how many tiles it handled (a multiple of 16, or 0); the caller
// changes the rest one at a time. Adds the number of tiles changed to `changed`.
std::size_t ChangeManyAtOnce(const PickRule& rule, const TileBlock& block, std::size_t& changed);

}  // namespace tilewright
