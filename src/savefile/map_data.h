#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "savefile/map_improvements.h"

namespace tilewright {

// One tile as stored in the file, 6 bytes, as a copy. Only Improvements is ever changed, and only
// through MapTiles.
struct TileRecord {
  std::uint8_t Terrain = 0;       // byte 0; low four bits: terrain; high bits: river and resource flags
  std::uint8_t Improvements = 0;  // byte 1; one bit per improvement
  std::array<std::uint8_t, 4> Rest{};
};

// The tiles of one loaded map, read-only. A view into the SaveFile: valid until its next load,
// write-back or close.
class ConstMapTiles {
 public:
  explicit ConstMapTiles(const MapImprovements& map) : map_(&map) {}

  std::size_t size() const { return map_->size(); }
  // The present Improvements of every tile, tile 0 first.
  std::vector<std::uint8_t> Improvements() const { return map_->PresentValues(); }
  // The tile records themselves, 6 bytes a tile, tile 0 first, for reading many tiles at a time.
  // Byte 1 of a record is the Improvements as loaded, not necessarily the present ones.
  const std::uint8_t* Records() const { return map_->Record(0); }
  // What a change, as MapTiles::ChangeImprovements takes one, would make of every tile's
  // Improvements, written to `next` (one a tile); nothing is changed. Returns how many differ.
  template <class Change>
  std::size_t WouldChange(const Change& change, std::uint8_t* next) const {
    return map_->WouldChange(change, next);
  }
  TileRecord operator[](std::size_t tile) const {
    const std::uint8_t* record = map_->Record(tile);
    return TileRecord{record[0], map_->Present(tile), {record[2], record[3], record[4], record[5]}};
  }

 private:
  const MapImprovements* map_;
};

// The tiles of one loaded map, of which only the Improvements byte can be changed: the maps keep
// their shape and every other byte as read, so a write-back can only ever change Improvements.
class MapTiles : public ConstMapTiles {
 public:
  explicit MapTiles(MapImprovements& map) : ConstMapTiles(map), map_(&map) {}

  void SetImprovements(std::size_t tile, std::uint8_t value) const { map_->Set(tile, value); }

  // Gives the tiles new Improvements, all in one TileBlock: `change(block)` writes each tile's
  // new value to block.Next and its present value to block.Kept when that is set, and returns how
  // many tiles it changed.
  template <class Change>
  std::size_t ChangeImprovements(const Change& change) const {
    return map_->ChangeAll(change);
  }

 private:
  MapImprovements* map_;
};

}  // namespace tilewright
