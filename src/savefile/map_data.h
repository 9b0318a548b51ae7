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

// Where one map's tiles are kept: the records as this program last read or wrote them, and the
// present Improvements, one byte a tile. The present Improvements are copied out of the records
// only when something first changes them, in the same pass; until then (`copied` is 0) the
// records' own byte 1 is the present value, so a load needs no pass over the tiles.
struct MapTileStore {
  const std::uint8_t* Records = nullptr;
  std::uint8_t* Improvements = nullptr;
  std::uint8_t* ImprovementsOnDisk = nullptr;  // byte 1 of the records when they were copied
  std::uint8_t* Copied = nullptr;
  std::size_t Count = 0;
};

// A run of tiles, for changes worked out many tiles at a time.
struct TileBlock {
  const std::uint8_t* Records = nullptr;  // Count records of 6 bytes
  const std::uint8_t* Present = nullptr;  // the present Improvements, one a tile; null: the records' byte 1
  std::uint8_t* Next = nullptr;           // receives each tile's new Improvements
  std::uint8_t* Kept = nullptr;           // when set, receives each tile's present Improvements
  std::size_t Count = 0;
};

// The tiles of one loaded map, read-only. A view into the SaveFile: valid until its next load,
// write-back or close.
class ConstMapTiles {
 public:
  explicit ConstMapTiles(const MapTileStore& store) : store_(store) {}

  std::size_t size() const { return store_.Count; }
  TileRecord operator[](std::size_t tile) const {
    const std::uint8_t* record = store_.Records + tile * kStride;
    const std::uint8_t improvements = *store_.Copied != 0 ? store_.Improvements[tile] : record[1];
    return TileRecord{record[0], improvements, {record[2], record[3], record[4], record[5]}};
  }

 protected:
  static constexpr std::size_t kStride = kTileRecordSize;
  MapTileStore store_;
};

// The tiles of one loaded map, of which only the Improvements byte can be changed: the maps keep
// their shape and every other byte as read, so a write-back can only ever change Improvements.
class MapTiles : public ConstMapTiles {
 public:
  explicit MapTiles(const MapTileStore& store) : ConstMapTiles(store) {}

  void SetImprovements(std::size_t tile, std::uint8_t value) const {
    if (*store_.Copied == 0) UpdateImprovements([](std::uint8_t, std::uint8_t present) { return present; });
    store_.Improvements[tile] = value;
  }

  // Gives the tiles new Improvements, all in one TileBlock: `change(block)` writes each tile's
  // new value to block.Next and its present value to block.Kept when that is set, and returns how
  // many tiles it changed.
  template <class Change>
  std::size_t ChangeImprovements(const Change& change) const {
    const bool copied = *store_.Copied != 0;
    const TileBlock block{store_.Records, copied ? store_.Improvements : nullptr, store_.Improvements,
                          copied ? nullptr : store_.ImprovementsOnDisk, store_.Count};
    const std::size_t changed = change(block);
    *store_.Copied = 1;
    return changed;
  }

  // Gives every tile the Improvements that `next(byte0, improvements)` returns for it, in one
  // pass without copying the records.
  template <class Next>
  void UpdateImprovements(Next next) const {
    const std::uint8_t* const records = store_.Records;
    std::uint8_t* const present = store_.Improvements;
    if (*store_.Copied == 0) {
      std::uint8_t* const onDisk = store_.ImprovementsOnDisk;
      for (std::size_t tile = 0; tile < store_.Count; ++tile) {
        const std::uint8_t* record = records + tile * kStride;
        onDisk[tile] = record[1];
        present[tile] = next(record[0], record[1]);
      }
      *store_.Copied = 1;
      return;
    }
    for (std::size_t tile = 0; tile < store_.Count; ++tile) {
      present[tile] = next(records[tile * kStride], present[tile]);
    }
  }
};

}  // namespace tilewright
