#pragma once

#include <cstdint>
#include <functional>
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
  bool FailReads = false;   // every read fails, as a failing disk's would
  // Reads fail once this many bytes have been read in all; the read that would cross the limit
  // fails whole, so a test can let the first pieces of a long read through and fail the next.
  std::int64_t ReadableBytes = std::numeric_limits<std::int64_t>::max();
  bool FailLength = false;  // asking for the file's length fails
  // Runs before each write reaches the file, so a test can see the state the program is in then.
  std::function<void()> BeforeWrite;
  // Runs before the file is asked whether its path still names it, which a write-back does last
  // before it writes: a test acts there as another program would between a load and a write-back.
  std::function<void()> BeforeNameCheck;

  std::int64_t BytesRead = 0;
  std::int64_t BytesWritten = 0;
  int OpenFiles = 0;
};

// Opens files through another opener (real files on disk unless told otherwise), and makes
// them fail as the plan says.
class FaultyOpener final : public FileOpener {
 public:
  explicit FaultyOpener(std::shared_ptr<FaultPlan> plan, std::shared_ptr<FileOpener> files = nullptr);
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override;

 private:
  std::shared_ptr<FaultPlan> plan_;
  std::shared_ptr<FileOpener> files_;
};

}  // namespace tilewright::testing
