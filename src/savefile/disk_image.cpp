#include <algorithm>
#include <cstring>

#include "savefile/disk_image.h"
#include "savefile/save_layout.h"

namespace tilewright {

std::int64_t MapPlacement::MapLength() const {
  return kMapBytesPerTile * TileCount + (HasMapTrailer ? kMapTrailerSize : 0);
}

std::int64_t MapPlacement::MapOffset(std::size_t map) const {
  return FirstMapOffset + static_cast<std::int64_t>(map) * MapLength();
}

std::int64_t MapPlacement::TilesOffset(std::size_t map) const {
  return MapOffset(map) + kOpaqueBytesPerTile * TileCount;
}

namespace {

ImprovementsSnapshot ImprovementsOf(const std::vector<MapData>& maps) {
  ImprovementsSnapshot all(maps.size());
  for (std::size_t k = 0; k < maps.size(); ++k) {
    all[k].resize(maps[k].Tiles.size());
    std::transform(maps[k].Tiles.begin(), maps[k].Tiles.end(), all[k].begin(),
                   [](const TileRecord& tile) { return tile.Improvements; });
  }
  return all;
}

// A multiple of the tile record size, so a chunk never splits a record.
constexpr std::size_t kChunkSize = 6 * 8192;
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

void RememberImprovements(DiskImage& image, const std::vector<MapData>& maps) {
  image.PossibleImprovements.assign(1, ImprovementsOf(maps));
}

void RememberAttempt(DiskImage& image, const std::vector<MapData>& maps) {
  image.PossibleImprovements.push_back(ImprovementsOf(maps));
}

IoStatus CompareWithDisk(ByteFile& file, const DiskImage& image, const std::vector<MapData>& maps,
                         const MapPlacement& placement, bool& unchanged) {
  unchanged = false;
  std::int64_t length = 0;
  if (IoStatus status = file.Length(length); !status.IsOk()) return status;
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

    const auto possible = [&image, k](std::size_t tile, std::uint8_t value) {
      return std::any_of(image.PossibleImprovements.begin(), image.PossibleImprovements.end(),
                         [&](const ImprovementsSnapshot& snapshot) { return snapshot[k][tile] == value; });
    };
    const auto tileBytes = TileBytes(map.Tiles);
    status = CompareRange(
        file, buffer, placement.TilesOffset(k), static_cast<std::int64_t>(tileBytes.size()), unchanged,
        [&](std::span<const std::uint8_t> chunk, std::size_t at) {
          for (std::size_t i = 0; i < chunk.size(); i += kTileRecordSize) {
            const std::size_t tile = (at + i) / kTileRecordSize;
            const std::uint8_t* held = tileBytes.data() + at + i;
            const std::uint8_t improvements = chunk[i + 1];
            if (chunk[i] != held[0] || std::memcmp(&chunk[i + 2], held + 2, kTileRecordSize - 2) != 0) return false;
            if (!possible(tile, improvements)) return false;
          }
          return true;
        });
    if (!status.IsOk() || !unchanged || !placement.HasMapTrailer) continue;

    const auto& trailer = image.Trailers[k];
    status = CompareRange(file, buffer, placement.TilesOffset(k) + static_cast<std::int64_t>(tileBytes.size()),
                          kMapTrailerSize, unchanged, [&](std::span<const std::uint8_t> chunk, std::size_t) {
                            return SameBytes(chunk, trailer.data());
                          });
  }
  return status;
}

}  // namespace tilewright
