#include "savefile/map_improvements.h"

#include "savefile/improvements_bytes.h"

namespace tilewright {

void MapImprovements::Loaded(std::uint8_t* records, std::size_t count) {
  records_ = records;
  count_ = count;
  present_.Resize(count);
  onDisk_.Resize(count);
  copied_ = false;
}

void MapImprovements::Release() { *this = MapImprovements{}; }

void MapImprovements::Set(std::size_t tile, std::uint8_t value) {
  // Before the first change, the present values move out of the records, where they also stay
  // as what the disk holds.
  if (!copied_) {
    for (std::size_t g = 0; g < count_; ++g) {
      const std::uint8_t onDisk = Record(g)[1];
      onDisk_[g] = onDisk;
      present_[g] = onDisk;
    }
    copied_ = true;
  }
  present_[tile] = value;
}

void MapImprovements::PutPresent(std::size_t first, std::size_t end) {
  // Until something changes a tile, the records hold the present values already.
  if (!copied_ || first >= end) return;
  PutIntoRecords(records_ + first * kRecordSize, present_.data() + first, end - first);
}

void MapImprovements::TakePresentOut() {
  if (copied_) PutIntoRecords(records_, onDisk_.data(), count_);
}

std::vector<std::uint8_t> MapImprovements::PresentValues() const {
  std::vector<std::uint8_t> values(count_);
  for (std::size_t g = 0; g < count_; ++g) values[g] = Present(g);
  return values;
}

}  // namespace tilewright
