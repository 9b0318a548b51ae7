#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/save_layout.h"

namespace tilewright {

// A run of tiles, for changes worked out many tiles at a time.
struct TileBlock {
  const std::uint8_t* Records = nullptr;  // Count records of 6 bytes
  const std::uint8_t* Present = nullptr;  // the present Improvements, one a tile; null: the records' byte 1
  std::uint8_t* Next = nullptr;           // receives each tile's new Improvements
  std::uint8_t* Kept = nullptr;           // when set, receives each tile's present Improvements
  std::size_t Count = 0;
};

// One loaded map's Improvements: as on disk, which is byte 1 of the map's tile records in the
// loaded bytes, and as they are now, after the edits. The present values are copied out of the
// records only when something first changes them, in the same pass; until then the records' own
// byte 1 is the present value, so a load needs no pass over the tiles. This class alone knows
// which of the two holds the present values.
class MapImprovements {
 public:
  // A load has put the map's `count` tile records at `records`, which stay where they are until
  // the next load. The memory of an earlier load is reused.
  void Loaded(std::uint8_t* records, std::size_t count);
  // Gives the memory back.
  void Release();

  std::size_t size() const { return count_; }
  const std::uint8_t* Record(std::size_t tile) const { return records_ + tile * kRecordSize; }
  std::uint8_t Present(std::size_t tile) const { return copied_ ? present_[tile] : Record(tile)[1]; }

  void Set(std::size_t tile, std::uint8_t value);

  // Gives the tiles new Improvements, all in one TileBlock: `change(block)` writes each tile's
  // new value to block.Next and its present value to block.Kept when that is set, and returns how
  // many tiles it changed.
  template <class Change>
  std::size_t ChangeAll(const Change& change) {
    const TileBlock block{records_, copied_ ? present_.data() : nullptr, present_.data(),
                          copied_ ? nullptr : onDisk_.data(), count_};
    const std::size_t changed = change(block);
    copied_ = true;
    return changed;
  }

  // What `change` would make of the tiles' Improvements, written to `next` (one a tile), without
  // changing anything: the same TileBlock, with Next pointing there and nothing kept.
  template <class Change>
  std::size_t WouldChange(const Change& change, std::uint8_t* next) const {
    return change(TileBlock{records_, copied_ ? present_.data() : nullptr, next, nullptr, count_});
  }

  // For a write-back: puts the present values of tiles [first, end) into their records, ready to
  // be written from there.
  void PutPresent(std::size_t first, std::size_t end);
  // Takes every present value put into the records out again: they hold what is on disk.
  void TakePresentOut();
  // The records, with the present values put in, are on disk now.
  void Written() { copied_ = false; }

  // The present value of every tile.
  std::vector<std::uint8_t> PresentValues() const;

 private:
  static constexpr std::size_t kRecordSize = kTileRecordSize;

  std::uint8_t* records_ = nullptr;
  std::size_t count_ = 0;
  ByteBuffer present_;
  ByteBuffer onDisk_;  // byte 1 of the records when the present values were copied out
  bool copied_ = false;
};

}  // namespace tilewright
