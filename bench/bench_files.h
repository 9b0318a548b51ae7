#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tilewright::bench {

// One of the save files the benchmark edits, and where its bytes lie. All are version 50 files
// with the largest counted block, so the maps start as late as the format allows.
struct BenchFile {
  std::string Name;  // e.g. "4 x 32767 tiles"
  std::int64_t Tiles = 0;  // in all maps together
  std::filesystem::path Path;
  std::int64_t FirstMapOffset = 0;
  std::int64_t MapLength = 0;      // trailer included
  std::int64_t WrittenLength = 0;  // the opaque block and the tile records of one map
  std::int64_t MapCount = 0;
  std::int64_t FileLength = 0;  // with the bytes after the last map
  std::int64_t MapsEnd() const { return FirstMapOffset + MapCount * MapLength; }
};

// The four sizes, smallest first: one small map up to four maps of the largest legal size.
inline constexpr std::size_t kSizes = 4;
inline constexpr std::size_t kLargest = kSizes - 1;

// Built once, on first use, in a folder removed when the program ends.
const BenchFile& FileOfSize(std::size_t size);

// The largest file again (four maps of 32767 tiles), painted as a real world looks: mostly
// ocean, with continents, which a picture's encoder compresses otherwise than the stripes of
// terrain the other files hold.
const BenchFile& RealLookingFile();

// A file of that name in the same folder, for what a benchmark writes.
std::filesystem::path ScratchPath(const std::string& name);

}  // namespace tilewright::bench
