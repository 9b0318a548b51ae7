#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace tilewright {

// One tile as stored in the file, 6 bytes. Only Improvements is ever changed.
struct TileRecord {
  // Left unset on purpose: records are always read from the file, and zeroing a whole map's
  // worth first would cost as much as reading it.
  TileRecord() noexcept {}  // NOLINT(modernize-use-equals-default)
  TileRecord(std::uint8_t terrain, std::uint8_t improvements, std::array<std::uint8_t, 4> rest = {}) noexcept
      : Terrain(terrain), Improvements(improvements), Rest(rest) {}

  std::uint8_t Terrain;       // low four bits: terrain; high bits: river and resource flags
  std::uint8_t Improvements;  // one bit per improvement
  std::array<std::uint8_t, 4> Rest;
};
static_assert(sizeof(TileRecord) == 6 && alignof(TileRecord) == 1);
static_assert(std::is_trivially_copyable_v<TileRecord>);

// One map of the file. Both arrays keep the extent they were loaded with.
struct MapData {
  std::vector<std::uint8_t> OpaqueBlock;  // 7 bytes per tile, carried through unchanged
  std::vector<TileRecord> Tiles;
};

// The tiles as the bytes they are stored as, so a whole map's tiles move in one read or write.
inline std::span<std::uint8_t> TileBytes(std::vector<TileRecord>& tiles) {
  return {reinterpret_cast<std::uint8_t*>(tiles.data()), tiles.size() * sizeof(TileRecord)};
}
inline std::span<const std::uint8_t> TileBytes(const std::vector<TileRecord>& tiles) {
  return {reinterpret_cast<const std::uint8_t*>(tiles.data()), tiles.size() * sizeof(TileRecord)};
}

}  // namespace tilewright
