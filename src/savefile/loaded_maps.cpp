#include "savefile/loaded_maps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "savefile/improvements_bytes.h"

namespace tilewright {

void LoadedMaps::Loaded(const MapPlacement& placement) {
  placement_ = placement;
  const std::size_t tiles = placement.MapCount * static_cast<std::size_t>(placement.TileCount);
  improvements_.Resize(tiles);
  improvementsOnDisk_.Resize(tiles);
  copied_.assign(placement.MapCount, 0);
}

void LoadedMaps::Clear(bool keepMemory) {
  placement_ = MapPlacement{};
  copied_.clear();
  if (keepMemory) {
    image_.Resize(0);
    improvements_.Resize(0);
    improvementsOnDisk_.Resize(0);
  } else {
    image_.Release();
    improvements_.Release();
    improvementsOnDisk_.Release();
    copied_.shrink_to_fit();
  }
}

MapTileStore LoadedMaps::StoreOf(std::size_t map) const {
  if (map >= placement_.MapCount) throw std::out_of_range("no map " + std::to_string(map));
  const std::size_t first = map * static_cast<std::size_t>(placement_.TileCount);
  // The views change Improvements only, which this object hands out for changing.
  auto* self = const_cast<LoadedMaps*>(this);
  return MapTileStore{image_.data() + placement_.TilesOffset(map), self->improvements_.data() + first,
                      self->improvementsOnDisk_.data() + first, &self->copied_[map],
                      static_cast<std::size_t>(placement_.TileCount)};
}

MapTiles LoadedMaps::Tiles(std::size_t map) { return MapTiles(StoreOf(map)); }

ConstMapTiles LoadedMaps::Tiles(std::size_t map) const { return ConstMapTiles(StoreOf(map)); }

std::span<const std::uint8_t> LoadedMaps::OpaqueBlock(std::size_t map) const {
  if (map >= placement_.MapCount) throw std::out_of_range("no map " + std::to_string(map));
  return {image_.data() + placement_.MapOffset(map), static_cast<std::size_t>(kOpaqueBytesPerTile * placement_.TileCount)};
}

void LoadedMaps::PutImprovements(std::int64_t from, std::int64_t to) {
  const std::int64_t tileCount = placement_.TileCount;
  // The first tile whose Improvements byte lies at or after `offset`, in the map whose tile
  // records start at `records`.
  const auto firstTileFrom = [tileCount](std::int64_t offset, std::int64_t records) {
    const std::int64_t past = offset - records - 1;
    return past <= 0 ? 0 : std::min(tileCount, (past + kTileRecordSize - 1) / kTileRecordSize);
  };
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    if (copied_[k] == 0) continue;  // its records hold the present Improvements already
    const std::int64_t records = placement_.TilesOffset(k);
    const std::int64_t first = firstTileFrom(from, records);
    const std::int64_t end = firstTileFrom(to, records);
    if (first >= end) continue;
    const auto start = static_cast<std::size_t>(first);
    PutIntoRecords(image_.data() + records + first * kTileRecordSize,
                   improvements_.data() + k * static_cast<std::size_t>(tileCount) + start,
                   static_cast<std::size_t>(end - first));
  }
}

void LoadedMaps::TakeImprovementsOut() {
  const auto tileCount = static_cast<std::size_t>(placement_.TileCount);
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    if (copied_[k] == 0) continue;
    PutIntoRecords(image_.data() + placement_.TilesOffset(k), improvementsOnDisk_.data() + k * tileCount, tileCount);
  }
}

void LoadedMaps::Written() {
  // The records hold the present Improvements now; the next change copies them out afresh.
  std::fill(copied_.begin(), copied_.end(), 0);
}

std::vector<std::uint8_t> LoadedMaps::PresentImprovements() const {
  std::vector<std::uint8_t> present;
  present.reserve(improvements_.size());
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    const ConstMapTiles tiles = Tiles(k);
    for (std::size_t g = 0; g < tiles.size(); ++g) present.push_back(tiles[g].Improvements);
  }
  return present;
}

}  // namespace tilewright
