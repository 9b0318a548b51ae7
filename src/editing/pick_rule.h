#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "editing/improvement_rows.h"
#include "editing/terrain.h"
#include "savefile/map_improvements.h"

namespace tilewright {

// Which tiles the entries of an ImproveList pick: the one definition of the picking rule, worked
// out once per list from the rows' own meanings, in a form that tells each tile at once and many
// tiles at a time. TileMatches, Apply, its preview and the census all take it from here.
//
// A tile is picked when its terrain is one of PickedTerrains, when it holds any of SingleBits,
// or when it holds every bit of one of AllBits. Every entry tests either the terrain or the
// Improvements of a tile, never both.
struct PickRule {
  // The rule for the entries of an ImproveList (lstImprove rows, ascending).
  static PickRule For(const std::vector<int>& improveEntries);

  bool PicksTerrain(std::uint8_t terrain) const {
    return terrain < PickedTerrains.size() && PickedTerrains[terrain] != 0;
  }
  bool PicksImprovements(std::uint8_t improvements) const {
    if ((improvements & SingleBits) != 0) return true;
    for (std::size_t i = 0; i < AllBitsCount; ++i) {
      if ((improvements & AllBits[i]) == AllBits[i]) return true;
    }
    return false;
  }
  bool Picks(std::uint8_t byte0, std::uint8_t improvements) const {
    return PicksTerrain(TerrainOf(byte0)) || PicksImprovements(improvements);
  }

  std::array<std::uint8_t, 16> PickedTerrains{};  // by terrain value: 0xFF when picked, else 0
  std::uint8_t SingleBits = 0;                     // of the rows that stand for one bit
  std::array<std::uint8_t, kApplyRowCount> AllBits{};  // of the rows that stand for several bits
  std::size_t AllBitsCount = 0;
};

// What a request does to the Improvements of each tile it picks: (Improvements | Or) & And.
struct ImprovementsEdit {
  std::uint8_t Or = 0;
  std::uint8_t And = 0xFF;
};

struct ManyChanged {
  std::size_t Handled = 0;  // the first tiles of the block, a multiple of 16, or 0
  std::size_t Changed = 0;  // of those, the tiles whose Improvements changed
};

// Changes the first tiles of `block` by `rule` and `edit`, sixteen at a time, where the
// processor has the instructions for it; the caller changes the rest one at a time. With
// `within`, one byte a tile from the block's first, only tiles whose byte is 0xFF can change.
ManyChanged ChangeManyAtOnce(const PickRule& rule, ImprovementsEdit edit, const TileBlock& block,
                             const std::uint8_t* within = nullptr);

}  // namespace tilewright
