#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/byte_file.h"
#include "savefile/save_layout.h"

namespace tilewright {

// Refuses to write maps over a file that another program has saved since this program last read
// or wrote it: that would corrupt the newer save. It keeps every byte from the start of the file
// to the end of the last map as they stand on disk, and the Improvements that each failed write
// meant to write, since such a write may have reached the disk in part.
//
// Those bytes are also what a write-back writes from: the present Improvements are put into them
// just before the write, and taken out again should the write fail. So the maps live in memory
// once, and the memory is reused from load to load.
class ChangedOnDiskGuard {
 public:
  // The buffer a load reads the file into, from its start to the end of the last map.
  ByteBuffer& Image() { return onDisk_; }
  // The load has filled Image() from a file `fileLength` bytes long: those bytes are on disk.
  void Watch(std::int64_t fileLength, const MapPlacement& placement);
  // Stops watching; with `keepMemory`, the buffers stay for the next load to reuse.
  void Forget(bool keepMemory);

  // The file's bytes up to the end of the last map, as this program last read or wrote them;
  // between PutImprovements and Written or WriteFailed, as it is writing them.
  const ByteBuffer& OnDisk() const { return onDisk_; }
  // The Improvements of every tile, map after map, as this program last read or wrote them.
  std::span<const std::uint8_t> ImprovementsOnDisk() const { return improvementsOnDisk_.Span(); }

  // Reads the file back (from its start to the end of the last map) and tells whether it still
  // holds what it should.
  IoStatus Check(ByteFile& file, bool& unchanged);

  // Puts `improvements` (one byte a tile, map after map) into the bytes, ready to be written
  // from OnDisk(). Then exactly one of Written or WriteFailed must follow.
  void PutImprovements(std::span<const std::uint8_t> improvements);
  // The write of those bytes succeeded: they are on disk now.
  void Written(std::span<const std::uint8_t> improvements);
  // The write of those bytes failed, possibly in part.
  void WriteFailed(std::span<const std::uint8_t> improvements);

 private:
  void Scatter(std::span<const std::uint8_t> improvements);
  bool OnlyFailedWritesDiffer(std::int64_t offset, std::span<const std::uint8_t> readBack) const;

  ByteBuffer onDisk_;
  ByteBuffer improvementsOnDisk_;
  ByteBuffer readBack_;
  std::int64_t fileLength_ = 0;
  MapPlacement placement_;
  std::vector<std::vector<std::uint8_t>> failedWrites_;
};

}  // namespace tilewright
