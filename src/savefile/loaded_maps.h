#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/map_data.h"
#include "savefile/map_improvements.h"
#include "savefile/save_layout.h"

namespace tilewright {

// Every byte of a loaded file, as this program last read or wrote them, and each map's Improvements beside them. The maps live in memory once: a
// write-back puts the present Improvements into these bytes and writes from them. The memory is
// kept from one load to the next, so that a new load reuses pages the system has already handed
// out.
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
  // Throws std::out_of_range for a map the file does not have.
  void RequireMap(std::size_t map) const;

  ByteBuffer image_;
  MapPlacement placement_;
  // One per map of the load, the first placement_.MapCount of them; those beyond are kept from
  // earlier loads only for their memory.
  std::vector<MapImprovements> improvements_;
};

}  // namespace tilewright
