/*
 * Builds the benchmark's save files on first request, into one temporary folder shared with every
 * scratch output. Build asks BuildSave for a version 50 save of one of four shapes, rewrites each
 * tile's terrain, may paint a landscape over it, writes the bytes and records their layout in a
 * BenchFile. FileOfSize keeps one file per size, and RealLookingFile keeps one painted copy of the
 * largest size.
 */
#include "bench_files.h"

#include "support/landscape.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright::bench {
namespace {

// One row of kShapes; BuildSave takes the first three fields, and the width goes to PaintLandscape
// too.
struct Size {
  std::int16_t TileCount;
  std::int16_t ExtraMaps;
  std::int16_t MapWidth;  // the header says so, as a real file's does, so the maps can be drawn
};

// 32767 tiles are 151 x 217, the shape of the game's own large maps (75 x 120) grown.
constexpr std::array<Size, kSizes> kShapes = {{{4096, 0, 64}, {32767, 0, 151}, {32767, 1, 151}, {32767, 3, 151}}};

// A function-local static is made at the first call and destroyed at the end of the program, so
// every built file and scratch output lies in this one folder until exit.
testing::TempDir& Folder() {
  static testing::TempDir dir;
  return dir;
}

BenchFile Build(std::size_t size, bool realLooking) {
  testing::TempDir& dir = Folder();
  // The caller must pass a size below kSizes: the index is not checked.
  const Size shape = kShapes[size];
  testing::BuiltSave built = testing::BuildSave({.Version = 50,
                                                 .Count = 203,
                                                 .TileCount = shape.TileCount,
                                                 .ExtraMaps = shape.ExtraMaps,
                                                 .BytesAfter = 4096,
                                                 .MapWidth = shape.MapWidth});
  // Terrains 0 to 10 only, so a filter of every terrain picks every tile.
  for (std::int64_t map = 0; map < built.MapCount; ++map) {
    for (std::int64_t tile = 0; tile < built.TileCount; ++tile) {
      std::uint8_t& terrain = built.Bytes[static_cast<std::size_t>(built.TileOffset(map, tile))];
      // Keeps the high four bits and puts tile % 11 in the low four: tile 10 gets terrain 10, tile
      // 11 gets 0 and tile 25 gets 3.
      terrain = static_cast<std::uint8_t>((terrain & 0xF0) | (tile % 11));
    }
  }
  if (realLooking) testing::PaintLandscape(built, shape.MapWidth, 3);
  BenchFile file;
  // For example three extra maps of 32767 tiles should give "4 x 32767 tiles", with MapCount
  // counting every map.
  file.Name = std::to_string(built.MapCount) + " x " + std::to_string(built.TileCount) + " tiles";
  file.Tiles = built.MapCount * built.TileCount;
  // The prefix keeps the painted file apart from the plain one of the same size, so both can exist
  // at once.
  file.Path = dir / ((realLooking ? "real-looking-" : "size-") + std::to_string(size) + ".sav");
  file.FirstMapOffset = built.FirstMapOffset;
  file.MapLength = built.MapLength;
  // Thirteen bytes per tile: a map of 32767 tiles gives 425971.
  file.WrittenLength = 13 * built.TileCount;
  file.MapCount = built.MapCount;
  file.FileLength = static_cast<std::int64_t>(built.Bytes.size());
  testing::WriteBytes(file.Path, built.Bytes);
  return file;
}

}  // namespace

std::filesystem::path ScratchPath(const std::string& name) { return Folder() / name; }

const BenchFile& FileOfSize(std::size_t size) {
  static std::array<BenchFile, kSizes> files;
  // An empty Path marks a size not yet built, so each size is built at most once.
  if (files[size].Path.empty()) files[size] = Build(size, false);
  return files[size];
}

const BenchFile& RealLookingFile() {
  static const BenchFile file = Build(kLargest, true);
  return file;
}

}  // namespace tilewright::bench
