#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "savefile/byte_file.h"

namespace tilewright::testing {

// What the files opened through a FaultyOpener do wrong, and what they have seen. Shared, so a
// test can change the faults after the load.
struct FaultPlan {
  // Writes fail once this many bytes have been written in all; the write that crosses the limit
  // still puts its bytes up to the limit on disk, as a full disk would.
  std::int64_t WritableBytes = std::numeric_limits<std::int64_t>::max();
  bool FailFlush = false;

  std::int64_t BytesWritten = 0;
  int OpenFiles = 0;
};

// Opens real files on disk, and makes them fail as the plan says.
class FaultyOpener final : public FileOpener {
 public:
  explicit FaultyOpener(std::shared_ptr<FaultPlan> plan) : plan_(std::move(plan)) {}
  OpenResult Open(const std::string& path) override;

 private:
  std::shared_ptr<FaultPlan> plan_;
};

}  // namespace tilewright::testing
