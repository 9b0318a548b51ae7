#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tilewright {

// The file prefix: "CIVILIZE", the signature word, the version word.
inline constexpr std::array<std::uint8_t, 8> kMagic = {'C', 'I', 'V', 'I', 'L', 'I', 'Z', 'E'};
inline constexpr std::int16_t kSignatureWord = 0x1A00;
inline constexpr std::int64_t kSignatureEnd = 10;  // magic and signature word

inline constexpr std::int64_t kCountSize = 4;
inline constexpr std::int64_t kCountedEntrySize = 14;
inline constexpr std::int64_t kMapHeaderSize = 14;
inline constexpr std::int64_t kTileCountOffsetInHeader = 4;
inline constexpr std::int64_t kExtraMapsSize = 2;
inline constexpr std::int64_t kMapTrailerSize = 2;
inline constexpr std::int64_t kOpaqueBytesPerTile = 7;
inline constexpr std::int64_t kTileRecordSize = 6;
inline constexpr std::int64_t kMapBytesPerTile = kOpaqueBytesPerTile + kTileRecordSize;

// The largest 1-based position of the first map's data: it is held in a signed 16-bit word.
inline constexpr std::int64_t kMaxMapDataPos = 32767;

// Where one version keeps its map header and which optional fields it has.
struct VersionLayout {
  // Versions 49 and 50 put a counted block of 14-byte entries before the map header; the
  // header then follows the block. Otherwise the header is at a fixed offset.
  std::optional<std::int64_t> CountedBlockOffset;
  std::int64_t FixedMapHeaderOffset = 0;
  bool HasExtraMaps = false;
  bool HasMapTrailer = false;
};

// The layout of a handled version, or nothing for a version this program does not handle.
std::optional<VersionLayout> LayoutForVersion(std::int16_t version);

// Where the maps lie in one loaded file.
struct MapPlacement {
  std::int64_t FirstMapOffset = 0;
  std::int64_t TileCount = 0;
  bool HasMapTrailer = false;
  std::size_t MapCount = 0;

  // Bytes of one map, trailer included.
  std::int64_t MapLength() const;
  std::int64_t MapOffset(std::size_t map) const;
  std::int64_t TilesOffset(std::size_t map) const;
  // Bytes of the opaque block and the tile records of one map, which lie side by side.
  std::int64_t WrittenLength() const;
  // The first byte after the last map.
  std::int64_t MapsEnd() const;
  // The tile whose Improvements byte lies at `offset`, counted across all maps (map k's tile g is
  // k * TileCount + g); nothing when the byte there is no Improvements byte.
  std::optional<std::size_t> ImprovementsTileAt(std::int64_t offset) const;
};

}  // namespace tilewright
