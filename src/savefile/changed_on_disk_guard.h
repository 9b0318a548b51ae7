#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "savefile/byte_buffer.h"
#include "savefile/byte_file.h"
#include "savefile/failure.h"
#include "savefile/loaded_maps.h"

namespace tilewright {

// Refuses to write maps over a file that another program has saved since this program last read
// or wrote it: that would corrupt the newer save. It compares every byte of the file, those after
// the last map too, with the bytes of the LoadedMaps, and keeps the Improvements that each failed
// write meant to write, since such a write may have reached the disk in part. It only compares:
// it changes nothing in the maps.
class ChangedOnDiskGuard {
 public:
  // A load read the maps from a file `fileLength` bytes long.
  void Watch(std::int64_t fileLength);
  // Stops watching; with `keepMemory`, the buffer for reading back stays for the next load.
  void Forget(bool keepMemory);

  // Told of each piece [from, to) of the file as soon as it is found as expected, while its bytes
  // are still in the processor's cache.
  using PieceFound = std::function<void(std::int64_t from, std::int64_t to)>;

  // Reads the whole file back and compares it with what
  // `maps` says is on disk. Nothing when the file holds that; otherwise why not: another
  // program changed it, or it could not be read.
  std::optional<Failure> Check(ByteFile& file, const LoadedMaps& maps, const PieceFound& found);

  // The write of the maps succeeded.
  void Written();
  // A write that meant to leave these Improvements (one byte a tile, map after map) failed.
  void WriteFailed(std::vector<std::uint8_t> improvementsMeant);

 private:
  bool OnlyFailedWritesDiffer(const LoadedMaps& maps, std::int64_t offset,
                              std::span<const std::uint8_t> readBack) const;

  ByteBuffer readBack_;
  std::int64_t fileLength_ = 0;
  std::vector<std::vector<std::uint8_t>> failedWrites_;
};

}  // namespace tilewright
