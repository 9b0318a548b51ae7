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
struct ConstMapTileStore {
  const std::uint8_t* Records = nullptr;
  const std::uint8_t* Improvements = nullptr;
  const std::uint8_t* Copied = nullptr;
  std::size_t Count = 0;
};

struct MapTileStore {
  const std::uint8_t* Records = nullptr;
  std::uint8_t* Improvements = nullptr;
  std::uint8_t* ImprovementsOnDisk = nullptr;  // byte 1 of the records when they were copied
  std::uint8_t* Copied = nullptr;
  std::size_t Count = 0;

  ConstMapTileStore ReadOnly() const { return {Records, Improvements, Copied, Count}; }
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
  explicit ConstMapTiles(const ConstMapTileStore& store) : view_(store) {}

  std::size_t size() const { return view_.Count; }
  TileRecord operator[](std::size_t tile) const {
    const std::uint8_t* record = view_.Records + tile * kStride;
    const std::uint8_t improvements = *view_.Copied != 0 ? view_.Improvements[tile] : record[1];
    return TileRecord{record[0], improvements, {record[2], record[3], record[4], record[5]}};
  }

 protected:
  static constexpr std::size_t kStride = kTileRecordSize;

 private:
  ConstMapTileStore view_;
};

// The tiles of one loaded map, of which only the Improvements byte can be changed: the maps keep
// their shape and every other byte as read, so a write-back can only ever change Improvements.
class MapTiles : public ConstMapTiles {
 public:
  explicit MapTiles(const MapTileStore& store) : ConstMapTiles(store.ReadOnly()), store_(store) {}

  void SetImprovements(std::size_t tile, std::uint8_t value) const {
    CopyOutOnce();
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

 private:
  // Before the first change of a map, its present Improvements move out of the records, where
  // they also stay as what the disk holds.
  void CopyOutOnce() const {
    if (*store_.Copied != 0) return;
    for (std::size_t tile = 0; tile < store_.Count; ++tile) {
      const std::uint8_t onDisk = store_.Records[tile * kStride + 1];
      store_.ImprovementsOnDisk[tile] = onDisk;
      store_.Improvements[tile] = onDisk;
    }
    *store_.Copied = 1;
  }

  MapTileStore store_;
};

}  // namespace tilewright
