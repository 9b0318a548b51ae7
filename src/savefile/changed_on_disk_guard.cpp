#include "savefile/changed_on_disk_guard.h"

#include <algorithm>
#include <cstring>

namespace tilewright {
namespace {

// The file is read back in pieces of this size: a piece stays in the processor's cache while it
// is compared, where one read of the whole range would go through main memory twice.
constexpr std::size_t kReadBackPiece = 256 * 1024;

}  // namespace

void ChangedOnDiskGuard::Watch(std::int64_t fileLength, const MapPlacement& placement) {
  fileLength_ = fileLength;
  placement_ = placement;
  failedWrites_.clear();
  improvementsOnDisk_.Resize(placement.MapCount * static_cast<std::size_t>(placement.TileCount));
  std::uint8_t* into = improvementsOnDisk_.data();
  for (std::size_t k = 0; k < placement.MapCount; ++k) {
    const std::uint8_t* record = onDisk_.data() + placement.TilesOffset(k) + 1;
    for (std::int64_t g = 0; g < placement.TileCount; ++g, record += kTileRecordSize) *into++ = *record;
  }
}

void ChangedOnDiskGuard::Forget(bool keepMemory) {
  fileLength_ = 0;
  placement_ = MapPlacement{};
  failedWrites_.clear();
  if (keepMemory) {
    onDisk_.Resize(0);
    improvementsOnDisk_.Resize(0);
  } else {
    onDisk_.Release();
    improvementsOnDisk_.Release();
    readBack_.Release();
  }
}

IoStatus ChangedOnDiskGuard::Check(ByteFile& file, bool& unchanged) {
  unchanged = false;
  std::int64_t length = 0;
  if (IoStatus status = file.Length(length); !status.IsOk()) return status;
  if (length != fileLength_) return IoStatus::Ok();

  readBack_.Resize(std::min(kReadBackPiece, onDisk_.size()));
  for (std::size_t at = 0; at < onDisk_.size(); at += readBack_.size()) {
    const std::span<std::uint8_t> piece = readBack_.Span().first(std::min(readBack_.size(), onDisk_.size() - at));
    const IoStatus status = file.ReadAt(static_cast<std::int64_t>(at), piece);
    if (status.IsEndOfFile()) return IoStatus::Ok();  // shorter than it was: changed
    if (!status.IsOk()) return status;
    if (std::memcmp(piece.data(), onDisk_.data() + at, piece.size()) == 0) continue;
    if (failedWrites_.empty() || !OnlyFailedWritesDiffer(static_cast<std::int64_t>(at), piece)) {
      return IoStatus::Ok();
    }
  }
  unchanged = true;
  return IoStatus::Ok();
}

// After a failed write, a byte on disk may differ from the one last written only if it is an
// Improvements byte that holds a value some failed write meant to write.
bool ChangedOnDiskGuard::OnlyFailedWritesDiffer(std::int64_t offset, std::span<const std::uint8_t> readBack) const {
  const std::uint8_t* const expected = onDisk_.data() + offset;
  const std::uint8_t* const end = expected + readBack.size();
  const std::uint8_t* from = expected;
  while (true) {
    const auto [differs, _] = std::mismatch(from, end, readBack.data() + (from - expected));
    if (differs == end) return true;
    const std::int64_t inPiece = differs - expected;
    std::size_t tile = 0;
    if (!placement_.IsImprovementsByte(offset + inPiece, tile)) return false;
    const std::uint8_t value = readBack[static_cast<std::size_t>(inPiece)];
    const bool meant = std::any_of(failedWrites_.begin(), failedWrites_.end(),
                                   [&](const std::vector<std::uint8_t>& failed) { return failed[tile] == value; });
    if (!meant) return false;
    from = differs + 1;
  }
}

void ChangedOnDiskGuard::Scatter(std::span<const std::uint8_t> improvements) {
  const std::uint8_t* from = improvements.data();
  for (std::size_t k = 0; k < placement_.MapCount; ++k) {
    std::uint8_t* record = onDisk_.data() + placement_.TilesOffset(k) + 1;
    for (std::int64_t g = 0; g < placement_.TileCount; ++g, record += kTileRecordSize) *record = *from++;
  }
}

void ChangedOnDiskGuard::PutImprovements(std::span<const std::uint8_t> improvements) { Scatter(improvements); }

void ChangedOnDiskGuard::Written(std::span<const std::uint8_t> improvements) {
  std::memcpy(improvementsOnDisk_.data(), improvements.data(), improvementsOnDisk_.size());
  failedWrites_.clear();
}

void ChangedOnDiskGuard::WriteFailed(std::span<const std::uint8_t> improvements) {
  failedWrites_.emplace_back(improvements.begin(), improvements.end());
  // What reached the disk is unknown; what was there before is the last thing known for sure.
  Scatter(improvementsOnDisk_.Span());
}

}  // namespace tilewright
