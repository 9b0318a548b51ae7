/*
 * Maps a file's version word to where its map header lies and which optional words it has, and
 * works out every map's offsets from the tile count. Each map is 13 bytes a tile, the opaque block
 * (7 a tile) and then the 6-byte tile records, plus a 2-byte trailer where the version has one,
 * and the maps follow one another with no gap.
 */
#include "savefile/save_layout.h"

namespace tilewright {

std::optional<VersionLayout> LayoutForVersion(std::int16_t version) {
  switch (version) {
    case 39:
      return VersionLayout{std::nullopt, 13432, false, false};
    case 40:
    case 44:
      return VersionLayout{std::nullopt, 13702, false, false};
    case 49:
      return VersionLayout{29728, 0, true, true};
    case 50:
      return VersionLayout{29896, 0, true, true};
    default:
      return std::nullopt;
  }
}

std::int64_t MapPlacement::MapLength() const {
  return kMapBytesPerTile * TileCount + (HasMapTrailer ? kMapTrailerSize : 0);
}

std::int64_t MapPlacement::MapOffset(std::size_t map) const {
  return FirstMapOffset + static_cast<std::int64_t>(map) * MapLength();
}

std::int64_t MapPlacement::TilesOffset(std::size_t map) const {
  return MapOffset(map) + kOpaqueBytesPerTile * TileCount;
}

// Leaves out the trailer, so a write-back never touches it.
std::int64_t MapPlacement::WrittenLength() const { return kMapBytesPerTile * TileCount; }

std::int64_t MapPlacement::MapsEnd() const { return MapOffset(MapCount); }

std::optional<std::size_t> MapPlacement::ImprovementsTileAt(std::int64_t offset) const {
  if (offset < FirstMapOffset || offset >= MapsEnd()) return std::nullopt;
  const std::int64_t fromFirst = offset - FirstMapOffset;
  const std::int64_t map = fromFirst / MapLength();
  // Improvements is byte 1 of each 6-byte record. With TileCount 10 and no trailer, offset
  // FirstMapOffset+219 gives map 1, 89 bytes into it, 19 into its records, tile 3, so 13.
  const std::int64_t inTiles = fromFirst % MapLength() - kOpaqueBytesPerTile * TileCount;
  if (inTiles < 0 || inTiles >= kTileRecordSize * TileCount || inTiles % kTileRecordSize != 1) return std::nullopt;
  return static_cast<std::size_t>(map * TileCount + inTiles / kTileRecordSize);
}

}  // namespace tilewright
