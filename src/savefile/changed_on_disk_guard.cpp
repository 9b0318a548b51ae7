#include "savefile/changed_on_disk_guard.h"

#include <algorithm>
#include <cstring>

namespace tilewright {
namespace {

// The file is read back in pieces of this size: a piece stays in the processor's cache while it
// is compared and its Improvements are put in, where one read of the whole range would go
// through main memory more often. Measured on the largest file: 64 KiB beat 16, 32, 128, 256
// and 512 KiB.
constexpr std::size_t kReadBackPiece = 64 * 1024;

}  // namespace

void ChangedOnDiskGuard::Watch(std::int64_t fileLength) {
  fileLength_ = fileLength;
  failedWrites_.clear();
}

void ChangedOnDiskGuard::Forget(bool keepMemory) {
  fileLength_ = 0;
  failedWrites_.clear();
  if (!keepMemory) readBack_.Release();
}

std::optional<Failure> ChangedOnDiskGuard::Check(ByteFile& file, const LoadedMaps& maps, const PieceFound& found) {
  const auto unreadable = [](const IoStatus& status) { return MakeFailure(FailureKind::ReadError, status.Cause()); };
  const auto changed = [] { return MakeFailure(FailureKind::ChangedOnDisk); };
  const FileLength length = file.Length();
  if (!length.Status.IsOk()) return unreadable(length.Status);
  if (length.Bytes != fileLength_) return changed();

  const std::size_t size = maps.OnDisk().size();
  readBack_.Resize(std::min(kReadBackPiece, size));
  // From the last piece back to the first: the end is what Apply touched last, so it is still in
  // the processor's cache, and the start, compared last, still is when the write begins there.
  // Measured on the largest file, this took a tenth off the whole edit.
  const std::size_t pieces = (size + readBack_.size() - 1) / readBack_.size();
  for (std::size_t number = pieces; number-- > 0;) {
    const std::size_t at = number * readBack_.size();
    const std::span<std::uint8_t> piece = readBack_.Span().first(std::min(readBack_.size(), size - at));
    const auto offset = static_cast<std::int64_t>(at);
    const IoStatus status = file.ReadAt(offset, piece);
    if (status.IsEndOfFile()) return changed();  // shorter than it was
    if (!status.IsOk()) return unreadable(status);
    if (std::memcmp(piece.data(), maps.OnDisk().data() + at, piece.size()) != 0 &&
        (failedWrites_.empty() || !OnlyFailedWritesDiffer(maps, offset, piece))) {
      return changed();
    }
    found(offset, offset + static_cast<std::int64_t>(piece.size()));
  }
  return std::nullopt;
}

// After a failed write, a byte on disk may differ from the one last written only if it is an
// Improvements byte that holds a value some failed write meant to write.
bool ChangedOnDiskGuard::OnlyFailedWritesDiffer(const LoadedMaps& maps, std::int64_t offset,
                                               std::span<const std::uint8_t> readBack) const {
  const std::uint8_t* const expected = maps.OnDisk().data() + offset;
  const std::uint8_t* const end = expected + readBack.size();
  const std::uint8_t* from = expected;
  while (true) {
    const auto [differs, _] = std::mismatch(from, end, readBack.data() + (from - expected));
    if (differs == end) return true;
    const std::int64_t inPiece = differs - expected;
    const std::optional<std::size_t> tile = maps.Placement().ImprovementsTileAt(offset + inPiece);
    if (!tile) return false;
    const std::uint8_t value = readBack[static_cast<std::size_t>(inPiece)];
    const bool meant = std::any_of(failedWrites_.begin(), failedWrites_.end(),
                                   [&](const std::vector<std::uint8_t>& failed) { return failed[*tile] == value; });
    if (!meant) return false;
    from = differs + 1;
  }
}

void ChangedOnDiskGuard::Written() { failedWrites_.clear(); }

void ChangedOnDiskGuard::WriteFailed(std::vector<std::uint8_t> improvementsMeant) {
  failedWrites_.push_back(std::move(improvementsMeant));
}

}  // namespace tilewright
