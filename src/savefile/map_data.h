#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "savefile/save_layout.h"

namespace tilewright {

// One tile as stored in the file, 6 bytes, as a copy. Only Improvements is ever changed, and only
// through MapTiles.
struct TileRecord {
  std::uint8_t Terrain = 0;       // byte 0; low four bits: terrain; high bits: river and resource flags
  std::uint8_t Improvements = 0;  // byte 1; one bit per improvement
  std::array<std::uint8_t, 4> Rest{};
};

// The tiles of one loaded map, read-only. A view into the SaveFile: valid until its next load
// or close.
class ConstMapTiles {
 public:
  ConstMapTiles(const std::uint8_t* records, const std::uint8_t* improvements, std::size_t count)
      : records_(records), improvements_(improvements), count_(count) {}

  std::size_t size() const { return count_; }
  TileRecord operator[](std::size_t tile) const {
    const std::uint8_t* record = records_ + tile * kStride;
    return TileRecord{record[0], improvements_[tile], {record[2], record[3], record[4], record[5]}};
  }

 protected:
  static constexpr std::size_t kStride = kTileRecordSize;
  const std::uint8_t* records_;       // the records as read; their byte 1 may be out of date
  const std::uint8_t* improvements_;  // the current Improvements, one byte a tile
  std::size_t count_;
};

// The tiles of one loaded map, of which only the Improvements byte can be changed: the maps keep
// their shape and every other byte as read, so a write-back can only ever change Improvements.
class MapTiles : public ConstMapTiles {
 public:
  MapTiles(const std::uint8_t* records, std::uint8_t* improvements, std::size_t count)
      : ConstMapTiles(records, improvements, count), writable_(improvements) {}

  void SetImprovements(std::size_t tile, std::uint8_t value) const { writable_[tile] = value; }

  // Gives every tile the Improvements that `next(byte0, improvements)` returns for it, in one
  // pass without copying the records.
  template <class Next>
  void UpdateImprovements(Next next) const {
    for (std::size_t tile = 0; tile < count_; ++tile) {
      writable_[tile] = next(records_[tile * kStride], writable_[tile]);
    }
  }

 private:
  std::uint8_t* writable_;
};

}  // namespace tilewright
