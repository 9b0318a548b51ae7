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
class ChangedOnDiskGuard {
 public:
  ChangedOnDiskGuard() = default;
  ChangedOnDiskGuard(ByteBuffer onDisk, std::int64_t fileLength, const MapPlacement& placement)
      : onDisk_(std::move(onDisk)), fileLength_(fileLength), placement_(placement) {}

  // The file's bytes up to the end of the last map, as this program last read or wrote them.
  const ByteBuffer& OnDisk() const { return onDisk_; }

  // Reads the file back into `readBack` (from its start to the end of the last map) and tells
  // whether it still holds what it should.
  IoStatus ReadBack(ByteFile& file, ByteBuffer& readBack, bool& unchanged) const;

  // A write of `written` succeeded: those bytes are on disk now.
  void Written(ByteBuffer& written);
  // A write that meant to leave these Improvements (one byte a tile, map after map) failed.
  void WriteFailed(std::span<const std::uint8_t> improvementsMeant);

 private:
  bool OnlyFailedWritesDiffer(const ByteBuffer& readBack) const;

  ByteBuffer onDisk_;
  std::int64_t fileLength_ = 0;
  MapPlacement placement_;
  std::vector<std::vector<std::uint8_t>> failedWrites_;
};

}  // namespace tilewright
