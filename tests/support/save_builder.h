#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tilewright::testing {

// The shape of a synthetic save file. Everything the program does not interpret is random.
struct SaveShape {
  std::int16_t Version = 39;
  std::int32_t Count = 0;  // the counted block's entries (versions 49 and 50)
  std::int16_t TileCount = 4;
  std::int16_t ExtraMaps = 0;  // versions 49 and 50; written as given, even when negative
  std::int64_t BytesAfter = 17;  // random bytes after the last map
  std::uint32_t Seed = 1;
  // When set, the file is laid out as this version but carries `Version` in its version word.
  std::int16_t LayoutVersion = 0;
  // When set, the map header's first two words say what a real file's say: twice this width,
  // then the height, TileCount / MapWidth. Otherwise they are random like the other words.
  std::int16_t MapWidth = 0;
};

// A built file and where its parts lie.
struct BuiltSave {
  std::vector<std::uint8_t> Bytes;
  std::int64_t MapHeaderOffset = 0;
  std::int64_t FirstMapOffset = 0;
  std::int64_t MapLength = 0;
  std::int64_t TileCount = 0;
  std::int64_t MapCount = 0;  // maps actually laid out (at least one)
  bool HasTrailer = false;

  std::int64_t MapOffset(std::int64_t map) const { return FirstMapOffset + map * MapLength; }
  std::int64_t TileOffset(std::int64_t map, std::int64_t tile) const {
    return MapOffset(map) + 7 * TileCount + 6 * tile;
  }
  std::int64_t ImprovementsOffset(std::int64_t map, std::int64_t tile) const { return TileOffset(map, tile) + 1; }
  std::int64_t MapsEnd() const { return MapOffset(MapCount); }
};

BuiltSave BuildSave(const SaveShape& shape);

// Byte 0 and Improvements of one tile, and, when given, its landmass (byte 3) and its owner (the
// high four bits of byte 5); otherwise those bytes are random like the rest.
struct TileBytes {
  std::uint8_t Byte0;
  std::uint8_t Improvements;
  std::optional<std::uint8_t> Landmass = std::nullopt;
  std::optional<std::uint8_t> Owner = std::nullopt;
};

// A save of the given shape whose tiles are the ones given, map by map (maps[k][g] is tile g
// of map k); the tile count and the number of maps come from `maps`.
BuiltSave SaveWithTiles(SaveShape shape, const std::vector<std::vector<TileBytes>>& maps);

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// Little-endian stores for patching a built file.
void PutInt16(std::vector<std::uint8_t>& bytes, std::int64_t offset, std::int16_t value);
void PutInt32(std::vector<std::uint8_t>& bytes, std::int64_t offset, std::int32_t value);

}  // namespace tilewright::testing
