#pragma once

#include <cstdint>
#include <vector>

#include "bench_files.h"

namespace tilewright::bench {

// The yardsticks for the whole edit: plain POSIX calls on the same file, knowing where its maps
// lie without parsing anything, into buffers allocated once. A load must read the map data, the
// check before a write-back must read every byte it compares (the whole file), and the write-back must write each map's opaque block and tiles and flush
// them to the disk (fdatasync, as the edit's write-back does); no edit can cost less than those
// together.
class IoFloor {
 public:
  explicit IoFloor(const BenchFile& file);
  ~IoFloor();
  IoFloor(const IoFloor&) = delete;
  IoFloor& operator=(const IoFloor&) = delete;

  // Read of the map data, read of what the check compares, write of the map data, flush.
  void ReadCheckWrite();
  // Read of the map data, write of the map data, flush.
  void ReadWrite();

  // The flush alone: WriteWithoutFlush reads and writes the map data and leaves the file open;
  // FlushWritten flushes what it wrote and closes the file.
  void WriteWithoutFlush();
  void FlushWritten();

 private:
  void ReadMaps(int fd);
  void WriteMaps(int fd);

  const BenchFile& file_;
  std::vector<std::uint8_t> maps_;
  std::vector<std::uint8_t> checked_;
  int written_ = -1;  // the file WriteWithoutFlush left open
};

}  // namespace tilewright::bench
