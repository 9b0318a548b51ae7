#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/map_data.h"
#include "savefile/save_layout.h"

namespace tilewright {

// The bytes of a loaded file from its start to the end of the last map, as this program last read
// or wrote them, and the present Improvements of every tile beside them. The maps live in memory
// once: a write-back puts the present Improvements into these bytes and writes from them. The
// memory is kept from one load to the next, so that a new load reuses pages the system has
// already handed out.
class LoadedMaps {
 public:
  // The buffer a load reads the file into.
  ByteBuffer& Image() { return image_; }
  // The load has filled Image(); the maps lie as `placement` says.
  void Loaded(const MapPlacement& placement);
  // Forgets the maps; with `keepMemory`, the buffers stay for the next load.
  void Clear(bool keepMemory);

  const MapPlacement& Placement() const { return placement_; }
  // The bytes as last read or written; while a write-back runs, with the Improvements put in.
  const ByteBuffer& OnDisk() const { return image_; }
  std::size_t ImprovementsCount() const { return improvements_.size(); }

  MapTiles Tiles(std::size_t map);
  ConstMapTiles Tiles(std::size_t map) const;
  std::span<const std::uint8_t> OpaqueBlock(std::size_t map) const;

  // Puts the present Improvements of the tiles whose Improvements byte lies in [from, to) into
  // the bytes, ready to be written.
  void PutImprovements(std::int64_t from, std::int64_t to);
  // Takes every Improvements put in out again: the bytes hold what is known to be on disk.
  void TakeImprovementsOut();
  // The bytes, Improvements put in, are on disk now.
  void Written();
  // The present Improvements of every tile, map after map.
  std::vector<std::uint8_t> PresentImprovements() const;

 private:
  MapTileStore StoreOf(std::size_t map) const;

  ByteBuffer image_;
  MapPlacement placement_;
  ByteBuffer improvements_;
  ByteBuffer improvementsOnDisk_;
  // Per map: 1 once its present Improvements have been copied out of its records. Bytes, not
  // std::vector<bool>, so that each map's views can point at its flag.
  std::vector<std::uint8_t> copied_;
};

}  // namespace tilewright
