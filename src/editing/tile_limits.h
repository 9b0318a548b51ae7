#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editing/map_geometry.h"
#include "savefile/map_data.h"

namespace tilewright {

// What a tile record says beyond its terrain and Improvements, read only, never written: whether
// a river runs through it (byte 0, bit 0x80), its landmass (byte 3: a continent, an island or a
// body of water, shared by neighbouring tiles) and the civilization that owns it (the high four
// bits of byte 5: 0 to 7, or 15 for none).
inline constexpr int kLargestCivilization = 7;
inline constexpr int kNoOwner = 15;
inline constexpr int kLargestLandmass = 255;

inline constexpr std::size_t kRiverByte = 0;
inline constexpr std::uint8_t kRiverBit = 0x80;
inline constexpr std::size_t kLandmassByte = 3;
inline constexpr std::size_t kOwnerByte = 5;
inline constexpr int kOwnerShift = 4;

// Inline, as the census reads them for every tile. TileRecord::Rest holds bytes 2 to 5.
inline bool HasRiver(const TileRecord& tile) { return (tile.Terrain & kRiverBit) != 0; }
inline int LandmassOf(const TileRecord& tile) { return tile.Rest[kLandmassByte - 2]; }
inline int OwnerOf(const TileRecord& tile) { return tile.Rest[kOwnerByte - 2] >> kOwnerShift; }

// A rectangle of a map in the game's coordinates, both corners included. When the left x is
// greater than the right x the rectangle crosses the map's left and right edge, as most worlds
// are round: it holds the columns from the left x to the map's right edge and from its left edge
// to the right x.
struct MapArea {
  GameCoordinates TopLeft;
  GameCoordinates BottomRight;

  bool Contains(GameCoordinates at) const;
  bool operator==(const MapArea&) const = default;
};

// Where on a map a request lands, beyond the kinds of tile it picks. Every limit given must hold;
// none given, every tile of the kinds is picked.
struct TileLimits {
  std::optional<MapArea> Area;
  std::vector<int> Owners;      // civilizations 0 to 7, or kNoOwner; empty: whoever owns it
  std::vector<int> Landmasses;  // empty: any landmass
  std::optional<bool> River;    // only tiles with a river, or only tiles without

  bool None() const { return !Area && Owners.empty() && Landmasses.empty() && !River; }
  bool operator==(const TileLimits&) const = default;
};

// The tiles of a map that meet every limit: one byte a tile, 0xFF where they are met and 0 where
// not, for the change worked out many tiles at a time. An area needs the map's shape: without
// one, no tile is within it.
std::vector<std::uint8_t> TilesWithin(const TileLimits& limits, const ConstMapTiles& tiles,
                                      std::optional<MapShape> shape);

}  // namespace tilewright
