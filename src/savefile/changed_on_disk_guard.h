#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/byte_file.h"
#include "savefile/loaded_maps.h"

namespace tilewright {

// Refuses to write maps over a file that another program has saved since this program last read
// or wrote it: that would corrupt the newer save. It compares every byte from the start of the
// file to the end of the last map with the bytes of the LoadedMaps, and keeps the Improvements
// that each failed write meant to write, since such a write may have reached the disk in part.
class ChangedOnDiskGuard {
 public:
  // A load read the maps from a file `fileLength` bytes long.
  void Watch(std::int64_t fileLength);
  // Stops watching; with `keepMemory`, the buffer for reading back stays for the next load.
  void Forget(bool keepMemory);

  // Reads the file back (from its start to the end of the last map) and tells whether it still
  // holds what `maps` says is on disk. As each piece is found unchanged, the present Improvements
  // are put into its bytes, ready to be written, while they are still in the processor's cache;
  // unless the whole file is found unchanged, they are taken out again.
  IoStatus CheckAndPutImprovements(ByteFile& file, LoadedMaps& maps, bool& unchanged);

  // The write of the maps succeeded.
  void Written();
  // A write that meant to leave these Improvements (one byte a tile, map after map) failed.
  void WriteFailed(std::vector<std::uint8_t> improvementsMeant);

 private:
  IoStatus Check(ByteFile& file, LoadedMaps& maps, bool& unchanged);
  bool OnlyFailedWritesDiffer(const LoadedMaps& maps, std::int64_t offset,
                              std::span<const std::uint8_t> readBack) const;

  ByteBuffer readBack_;
  std::int64_t fileLength_ = 0;
  std::vector<std::vector<std::uint8_t>> failedWrites_;
};

}  // namespace tilewright
