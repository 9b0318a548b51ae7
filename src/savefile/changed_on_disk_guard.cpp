#include "savefile/changed_on_disk_guard.h"

#include <algorithm>
#include <cstring>

namespace tilewright {

IoStatus ChangedOnDiskGuard::ReadBack(ByteFile& file, ByteBuffer& readBack, bool& unchanged) const {
  unchanged = false;
  std::int64_t length = 0;
  if (IoStatus status = file.Length(length); !status.IsOk()) return status;
  if (length != fileLength_) return IoStatus::Ok();

  if (readBack.size() != onDisk_.size()) readBack = ByteBuffer(onDisk_.size());
  // One read of the whole range: many small reads would cost more than the comparison.
  const IoStatus status = file.ReadAt(0, readBack.Span());
  if (status.IsEndOfFile()) return IoStatus::Ok();  // shorter than it was: changed
  if (!status.IsOk()) return status;

  unchanged = std::memcmp(readBack.data(), onDisk_.data(), onDisk_.size()) == 0 ||
              (!failedWrites_.empty() && OnlyFailedWritesDiffer(readBack));
  return IoStatus::Ok();
}

// After a failed write, a byte on disk may differ from the one last written only if it is an
// Improvements byte that holds a value some failed write meant to write.
bool ChangedOnDiskGuard::OnlyFailedWritesDiffer(const ByteBuffer& readBack) const {
  const std::uint8_t* const expected = onDisk_.data();
  const std::uint8_t* const end = expected + onDisk_.size();
  const std::uint8_t* from = expected;
  while (true) {
    const auto [differs, _] = std::mismatch(from, end, readBack.data() + (from - expected));
    if (differs == end) return true;
    const std::int64_t offset = differs - expected;
    std::size_t tile = 0;
    if (!placement_.IsImprovementsByte(offset, tile)) return false;
    const std::uint8_t value = readBack[static_cast<std::size_t>(offset)];
    const bool meant = std::any_of(failedWrites_.begin(), failedWrites_.end(),
                                   [&](const std::vector<std::uint8_t>& failed) { return failed[tile] == value; });
    if (!meant) return false;
    from = differs + 1;
  }
}

void ChangedOnDiskGuard::Written(ByteBuffer& written) {
  std::swap(onDisk_, written);
  failedWrites_.clear();
}

void ChangedOnDiskGuard::WriteFailed(std::span<const std::uint8_t> improvementsMeant) {
  failedWrites_.emplace_back(improvementsMeant.begin(), improvementsMeant.end());
}

}  // namespace tilewright
