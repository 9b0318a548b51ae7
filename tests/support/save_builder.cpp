/*
 * Builds synthetic save files in memory: BuildSave picks a layout from the version, fills the
 * whole file with seeded random bytes, then writes the few words the program reads over them, and
 * SaveWithTiles then overwrites chosen tiles. PutInt16 and PutInt32 store little-endian values
 * through bounds-checked access, and ReadBytes and WriteBytes move whole files between disk and
 * memory.
 */
#include "support/save_builder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

namespace tilewright::testing {
namespace {

struct Layout {
  std::int64_t HeaderOffset;
  bool Newer;  // counted block, ExtraMaps and trailers
};

// Versions 49 and 50 move the map header past a counted block of 14-byte entries, a negative count
// being taken as none; version 49 with Count 4 puts the header at 29728 + 4 + 56 = 29788.
Layout LayoutOf(std::int16_t version, std::int32_t count) {
  switch (version) {
    case 39:
      return {13432, false};
    case 40:
    case 44:
      return {13702, false};
    case 49:
      return {29728 + 4 + 14 * std::int64_t{std::max(count, 0)}, true};
    case 50:
      return {29896 + 4 + 14 * std::int64_t{std::max(count, 0)}, true};
    default:
      return {13432, false};  // unknown versions: any layout will do
  }
}

}  // namespace

void PutInt16(std::vector<std::uint8_t>& bytes, std::int64_t offset, std::int16_t value) {
  const auto raw = static_cast<std::uint16_t>(value);
  bytes.at(static_cast<std::size_t>(offset)) = static_cast<std::uint8_t>(raw & 0xFF);
  bytes.at(static_cast<std::size_t>(offset) + 1) = static_cast<std::uint8_t>(raw >> 8);
}

void PutInt32(std::vector<std::uint8_t>& bytes, std::int64_t offset, std::int32_t value) {
  const auto raw = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    bytes.at(static_cast<std::size_t>(offset) + i) = static_cast<std::uint8_t>((raw >> (8 * i)) & 0xFF);
  }
}

BuiltSave BuildSave(const SaveShape& shape) {
  // A nonzero LayoutVersion decides the layout, while Version is still the word written at offset
  // 10.
  const std::int16_t layoutVersion = shape.LayoutVersion != 0 ? shape.LayoutVersion : shape.Version;
  const Layout layout = LayoutOf(layoutVersion, shape.Count);

  BuiltSave built;
  built.TileCount = std::max<std::int64_t>(shape.TileCount, 0);
  built.HasTrailer = layout.Newer;
  // The newer layouts lay out ExtraMaps + 1 maps, at least one even when ExtraMaps is negative;
  // the older ones always lay out one.
  built.MapCount = layout.Newer ? std::max<std::int64_t>(std::int64_t{shape.ExtraMaps} + 1, 1) : 1;
  built.MapHeaderOffset = layout.HeaderOffset;
  built.FirstMapOffset = layout.HeaderOffset + 14 + (layout.Newer ? 2 : 0);
  built.MapLength = 13 * built.TileCount + (layout.Newer ? 2 : 0);
  // With the defaults (version 39, four tiles, 17 bytes after), the maps start at 13446, one map
  // is 52 bytes long, and the file is 13515 bytes.
  const std::int64_t size = built.MapsEnd() + shape.BytesAfter;

  built.Bytes.resize(static_cast<std::size_t>(size));
  std::mt19937 random(shape.Seed);
  std::uniform_int_distribution<int> byte(0, 255);
  // The same seed gives the same bytes, so two builds of one shape match byte for byte.
  std::generate(built.Bytes.begin(), built.Bytes.end(), [&] { return static_cast<std::uint8_t>(byte(random)); });

  std::copy_n("CIVILIZE", 8, built.Bytes.begin());
  PutInt16(built.Bytes, 8, 0x1A00);
  PutInt16(built.Bytes, 10, shape.Version);
  // The count goes in as given, even when negative, though LayoutOf treated a negative count as
  // zero.
  if (layoutVersion == 49) PutInt32(built.Bytes, 29728, shape.Count);
  if (layoutVersion == 50) PutInt32(built.Bytes, 29896, shape.Count);
  PutInt16(built.Bytes, layout.HeaderOffset + 4, shape.TileCount);
  if (shape.MapWidth != 0) {
    PutInt16(built.Bytes, layout.HeaderOffset, static_cast<std::int16_t>(2 * shape.MapWidth));
    PutInt16(built.Bytes, layout.HeaderOffset + 2, static_cast<std::int16_t>(shape.TileCount / shape.MapWidth));
  }
  if (layout.Newer) PutInt16(built.Bytes, layout.HeaderOffset + 14, shape.ExtraMaps);
  return built;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

BuiltSave SaveWithTiles(SaveShape shape, const std::vector<std::vector<TileBytes>>& maps) {
  shape.TileCount = static_cast<std::int16_t>(maps.front().size());
  shape.ExtraMaps = static_cast<std::int16_t>(maps.size() - 1);
  BuiltSave built = BuildSave(shape);
  for (std::size_t k = 0; k < maps.size(); ++k) {
    for (std::size_t g = 0; g < maps[k].size(); ++g) {
      const auto map = static_cast<std::int64_t>(k);
      const auto tile = static_cast<std::int64_t>(g);
      const TileBytes& given = maps[k][g];
      const auto at = static_cast<std::size_t>(built.TileOffset(map, tile));
      built.Bytes[at] = given.Byte0;
      built.Bytes[at + 1] = given.Improvements;
      if (given.Landmass) built.Bytes[at + 3] = *given.Landmass;
      // Only the high four bits take the owner; the low four keep their random value, so owner 3
      // over a byte of 0x5A gives 0x3A.
      if (given.Owner) built.Bytes[at + 5] = static_cast<std::uint8_t>((*given.Owner << 4) | (built.Bytes[at + 5] & 0x0F));
    }
  }
  return built;
}

}  // namespace tilewright::testing
