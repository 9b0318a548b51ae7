/*
 * Imitates a load and write-back with unbuffered stdio at computed offsets. It locates the map
 * header from a count at a fixed position, then reads the tile and map counts from that header.
 * Next it reads each map's opaque block, records and trailer, optionally rereads up to the last
 * map's end, and writes both blocks back in place.
 */
#include "raw_io_baseline.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tilewright::bench {
namespace {

void ReadAt(std::FILE* file, long offset, void* into, std::size_t size) {
  if (std::fseek(file, offset, SEEK_SET) != 0 || std::fread(into, 1, size, file) != size) {
    throw std::runtime_error("baseline read failed");
  }
}

void WriteAt(std::FILE* file, long offset, const void* from, std::size_t size) {
  if (std::fseek(file, offset, SEEK_SET) != 0 || std::fwrite(from, 1, size, file) != size) {
    throw std::runtime_error("baseline write failed");
  }
}

}  // namespace

void RawReadThenWrite(const std::filesystem::path& path, bool rereadBeforeWrite) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) throw std::runtime_error("baseline cannot open the file");
  // Unbuffered, so each fread and fwrite goes to the system directly instead of through a stdio
  // buffer.
  std::setvbuf(file, nullptr, _IONBF, 0);

  std::uint8_t prefix[12];
  ReadAt(file, 0, prefix, sizeof prefix);
  std::int32_t count = 0;
  ReadAt(file, 29896, &count, sizeof count);
  // The count's entries take 14 bytes each after offset 29900; a count of 3 puts the map header at
  // 29942.
  const long header = 29900 + 14L * count;
  std::uint8_t words[16];
  ReadAt(file, header, words, sizeof words);
  // The header words are little-endian and read as signed: bytes 4 and 5 give tiles per map, and
  // bytes 14 and 15 give one less than the number of maps.
  const long tiles = static_cast<std::int16_t>(words[4] | (words[5] << 8));
  const long maps = static_cast<std::int16_t>(words[14] | (words[15] << 8)) + 1;
  const long first = header + 16;
  // A map holds 7 opaque bytes and 6 record bytes per tile plus a 2-byte trailer; with 32767
  // tiles, each map spans 425973 bytes.
  const long mapLength = 13 * tiles + 2;

  std::vector<std::vector<std::uint8_t>> opaque(static_cast<std::size_t>(maps));
  std::vector<std::vector<std::uint8_t>> records(static_cast<std::size_t>(maps));
  std::uint8_t trailer[2];
  for (long k = 0; k < maps; ++k) {
    auto& o = opaque[static_cast<std::size_t>(k)];
    auto& r = records[static_cast<std::size_t>(k)];
    o.resize(static_cast<std::size_t>(7 * tiles));
    r.resize(static_cast<std::size_t>(6 * tiles));
    ReadAt(file, first + k * mapLength, o.data(), o.size());
    ReadAt(file, first + k * mapLength + 7 * tiles, r.data(), r.size());
    ReadAt(file, first + k * mapLength + 13 * tiles, trailer, sizeof trailer);
  }
  if (rereadBeforeWrite) {
    std::vector<std::uint8_t> chunk(48 * 1024);
    const long end = first + maps * mapLength;
    // The last chunk is cut to what remains, so 100000 bytes are read as 49152, 49152 and 1696.
    for (long at = 0; at < end; at += static_cast<long>(chunk.size())) {
      ReadAt(file, at, chunk.data(), std::min<std::size_t>(chunk.size(), static_cast<std::size_t>(end - at)));
    }
  }
  // Trailers are read but never written back.
  for (long k = 0; k < maps; ++k) {
    const auto& o = opaque[static_cast<std::size_t>(k)];
    const auto& r = records[static_cast<std::size_t>(k)];
    WriteAt(file, first + k * mapLength, o.data(), o.size());
    WriteAt(file, first + k * mapLength + 7 * tiles, r.data(), r.size());
  }
  std::fflush(file);
  std::fclose(file);
}

}  // namespace tilewright::bench
