/*
 * Holds one loaded file's bytes and, for each map, a MapImprovements that points at that map's
 * tile records inside them. Loaded takes those records as pointers into the image buffer, so it
 * comes after the load has filled Image(). For a write-back, PutImprovements puts the present
 * values into the bytes. Written makes them the on-disk values, while TakeImprovementsOut puts
 * back what the disk holds.
 */
#include "savefile/loaded_maps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tilewright {

void LoadedMaps::Loaded(const MapPlacement& placement) {
  placement_ = placement;
  // The list only grows, so entries beyond this load's map count keep their memory for later
  // loads.
  if (improvements_.size() < placement.MapCount) improvements_.resize(placement.MapCount);
  for (std::size_t k = 0; k < placement.MapCount; ++k) {
    improvements_[k].Loaded(image_.data() + placement.TilesOffset(k), static_cast<std::size_t>(placement.TileCount));
  }
}

void LoadedMaps::Clear(bool keepMemory) {
  // With MapCount back to zero, RequireMap rejects every map until the next load.
  placement_ = MapPlacement{};
  if (keepMemory) {
    image_.Resize(0);
  } else {
    image_.Release();
    improvements_.clear();
    improvements_.shrink_to_fit();
  }
}

void LoadedMaps::RequireMap(std::size_t map) const {
  if (map >= placement_.MapCount) throw std::out_of_range("no map " + std::to_string(map));
}

MapTiles LoadedMaps::Tiles(std::size_t map) {
  RequireMap(map);
  return MapTiles(improvements_[map]);
}

ConstMapTiles LoadedMaps::Tiles(std::size_t map) const {
  RequireMap(map);
  return ConstMapTiles(improvements_[map]);
}

std::span<const std::uint8_t> LoadedMaps::OpaqueBlock(std::size_t map) const {
  RequireMap(map);
  return {image_.data() + placement_.MapOffset(map), static_cast<std::size_t>(kOpaqueBytesPerTile * placement_.TileCount)};
}

void LoadedMaps::PutImprovements(std::int64_t from, std::int64_t to) {
  const std::int64_t tileCount = placement_.TileCount;
  // The first tile whose Improvements byte lies at or after `offset`, in the map whose tile
  // records start at `records`.
  const auto firstTileFrom = [tileCount](std::int64_t offset, std::int64_t records) {
    // Tile g's Improvements byte lies at records + 6g + 1, so the result is past divided by 6,
    // rounded up and clamped to the map. For example, with records at 100 and offset 110, past is
    // 9 and the result is 2, since tile 1's byte is at 107 and tile 2's at 113.
    const std::int64_t past = offset - records - 1;
    return past <= 0 ? 0 : std::min(tileCount, (past + kTileRecordSize - 1) / kTileRecordSize);
  };
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    const std::int64_t records = placement_.TilesOffset(k);
    improvements_[k].PutPresent(static_cast<std::size_t>(firstTileFrom(from, records)),
                                static_cast<std::size_t>(firstTileFrom(to, records)));
  }
}

void LoadedMaps::TakeImprovementsOut() {
  for (std::size_t k = 0; k < placement_.MapCount; ++k) improvements_[k].TakePresentOut();
}

void LoadedMaps::Written() {
  for (std::size_t k = 0; k < placement_.MapCount; ++k) improvements_[k].Written();
}

std::vector<std::uint8_t> LoadedMaps::PresentImprovements() const {
  std::vector<std::uint8_t> present;
  present.reserve(placement_.MapCount * static_cast<std::size_t>(placement_.TileCount));
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    const std::vector<std::uint8_t> values = improvements_[k].PresentValues();
    present.insert(present.end(), values.begin(), values.end());
  }
  return present;
}

}  // namespace tilewright
