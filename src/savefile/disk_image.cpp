/*
 * Checks whether a save file on disk still holds the bytes this program last read or wrote, so
 * that a change made outside it can be noticed. RememberTiles records the tile bytes after a read
 * or write that worked and drops any failed-write snapshots. RememberFailedWrite adds one snapshot
 * of every tile's Improvements for each write that may have reached the disk only in part.
 * CompareWithDisk first checks the file length, then reads the prefix and, for each map, its
 * opaque block, its tile records and its trailer when the layout has one, stopping at the first
 * difference.
 */
#include "savefile/disk_image.h"

#include <algorithm>
#include <cstring>

namespace tilewright {
namespace {

// Copies each tile's Improvements byte, indexed as [map][tile], the same shape
// SameTilesAllowingFailedWrites looks up.
ImprovementsSnapshot ImprovementsOf(const std::vector<MapData>& maps) {
  ImprovementsSnapshot all(maps.size());
  for (std::size_t k = 0; k < maps.size(); ++k) {
    all[k].resize(maps[k].Tiles.size());
    std::transform(maps[k].Tiles.begin(), maps[k].Tiles.end(), all[k].begin(),
                   [](const TileRecord& tile) { return tile.Improvements; });
  }
  return all;
}

// After a failed write, a record on disk may differ from the one last written in its
// Improvements byte alone, and only by holding a value that a failed write meant to write.
bool SameTilesAllowingFailedWrites(std::span<const std::uint8_t> onDisk, const std::uint8_t* written,
                                   std::size_t firstTile, std::size_t map, const DiskImage& image) {
  std::size_t tile = firstTile;
  for (std::size_t i = 0; i < onDisk.size(); i += kTileRecordSize, ++tile) {
    if (onDisk[i] != written[i] || std::memcmp(&onDisk[i + 2], &written[i + 2], kTileRecordSize - 2) != 0) {
      return false;
    }
    const std::uint8_t improvements = onDisk[i + 1];
    if (improvements == written[i + 1]) continue;
    // For example, if 0x03 was last written and the disk holds 0x07, the record passes only if
    // some failed write's snapshot holds 0x07 for this very map and tile; a value that no write
    // attempted means the file was changed.
    const bool attempted = std::any_of(image.FailedWrites.begin(), image.FailedWrites.end(),
                                       [&](const ImprovementsSnapshot& failed) {
                                         return failed[map][tile] == improvements;
                                       });
    if (!attempted) return false;
  }
  return true;
}

// A multiple of the tile record size, so a chunk never splits a record.
constexpr std::size_t kChunkSize = 6 * 8192;
// The tile comparison turns a chunk's start into a tile index by dividing by the record size: with
// 6-byte records, the second chunk starts at byte 49152, which is tile 8192.
static_assert(kChunkSize % kTileRecordSize == 0);

// Reads [offset, offset + size) chunk by chunk and asks `same` about each chunk, given the
// chunk's start within the range, until one differs.
template <class Same>
IoStatus CompareRange(ByteFile& file, std::vector<std::uint8_t>& buffer, std::int64_t offset, std::int64_t size,
                      bool& unchanged, Same same) {
  for (std::int64_t done = 0; done < size && unchanged;) {
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(kChunkSize, size - done));
    const std::span<std::uint8_t> chunk(buffer.data(), count);
    const IoStatus status = file.ReadAt(offset + done, chunk);
    // A file shorter than the range counts as changed, not as an error, so the caller gets Ok with
    // unchanged false.
    if (status.IsEndOfFile()) {
      unchanged = false;
      break;
    }
    if (!status.IsOk()) return status;
    unchanged = same(std::span<const std::uint8_t>(chunk), static_cast<std::size_t>(done));
    done += static_cast<std::int64_t>(count);
  }
  return IoStatus::Ok();
}

bool SameBytes(std::span<const std::uint8_t> onDisk, const std::uint8_t* expected) {
  return std::memcmp(onDisk.data(), expected, onDisk.size()) == 0;
}

}  // namespace

void RememberTiles(DiskImage& image, const std::vector<MapData>& maps) {
  image.Tiles.resize(maps.size());
  for (std::size_t k = 0; k < maps.size(); ++k) {
    const auto bytes = TileBytes(maps[k].Tiles);
    image.Tiles[k].assign(bytes.begin(), bytes.end());
  }
  // A read or write that worked leaves the disk in one known state, so snapshots from earlier
  // failed writes no longer apply.
  image.FailedWrites.clear();
}

void RememberFailedWrite(DiskImage& image, const std::vector<MapData>& maps) {
  image.FailedWrites.push_back(ImprovementsOf(maps));
}

IoStatus CompareWithDisk(ByteFile& file, const DiskImage& image, const std::vector<MapData>& maps,
                         const MapPlacement& placement, bool& unchanged) {
  unchanged = false;
  std::int64_t length = 0;
  if (IoStatus status = file.Length(length); !status.IsOk()) return status;
  // A different length already means the file changed: unchanged stays false and no byte is read.
  if (length != image.FileLength) return IoStatus::Ok();
  unchanged = true;

  std::vector<std::uint8_t> buffer(kChunkSize);
  IoStatus status = CompareRange(file, buffer, 0, static_cast<std::int64_t>(image.Prefix.size()), unchanged,
                                 [&](std::span<const std::uint8_t> chunk, std::size_t at) {
                                   return SameBytes(chunk, image.Prefix.data() + at);
                                 });
  for (std::size_t k = 0; k < maps.size() && status.IsOk() && unchanged; ++k) {
    const MapData& map = maps[k];
    status = CompareRange(file, buffer, placement.MapOffset(k), static_cast<std::int64_t>(map.OpaqueBlock.size()),
                          unchanged, [&](std::span<const std::uint8_t> chunk, std::size_t at) {
                            return SameBytes(chunk, map.OpaqueBlock.data() + at);
                          });
    if (!status.IsOk() || !unchanged) break;

    const std::vector<std::uint8_t>& written = image.Tiles[k];
    status = CompareRange(file, buffer, placement.TilesOffset(k), static_cast<std::int64_t>(written.size()),
                          unchanged, [&](std::span<const std::uint8_t> chunk, std::size_t at) {
                            // The exact comparison comes first; the per-record tolerance runs only
                            // when a failed write is on record.
                            if (SameBytes(chunk, written.data() + at)) return true;
                            return !image.FailedWrites.empty() &&
                                   SameTilesAllowingFailedWrites(chunk, written.data() + at, at / kTileRecordSize,
                                                                 k, image);
                          });
    // Without trailers the map is done; after a failure or a difference, the loop condition stops
    // at its next check.
    if (!status.IsOk() || !unchanged || !placement.HasMapTrailer) continue;

    const auto& trailer = image.Trailers[k];
    status = CompareRange(file, buffer, placement.TilesOffset(k) + static_cast<std::int64_t>(written.size()),
                          kMapTrailerSize, unchanged, [&](std::span<const std::uint8_t> chunk, std::size_t) {
                            return SameBytes(chunk, trailer.data());
                          });
  }
  return status;
}

}  // namespace tilewright
