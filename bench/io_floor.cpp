/*
 * Measures the lowest possible cost of an edit's file work using single pread, pwrite and
 * fdatasync calls. Each run reads into buffers the constructor sizes once from the BenchFile's
 * layout. A timed method opens the file for update, reads the map range into maps_ and optionally
 * the whole file into checked_, writes each map back in place, then flushes and closes.
 */
#include "io_floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace tilewright::bench {
namespace {

// A single pread must return exactly size bytes; a short read throws instead of reading again.
void ReadAll(int fd, std::uint8_t* into, std::int64_t size, std::int64_t offset) {
  if (::pread(fd, into, static_cast<std::size_t>(size), offset) != size) throw std::runtime_error("floor read failed");
}

int OpenForUpdate(const BenchFile& file) {
  const int fd = ::open(file.Path.c_str(), O_RDWR);
  if (fd < 0) throw std::runtime_error("floor cannot open the file");
  return fd;
}

void FlushAndClose(int fd) {
  if (::fdatasync(fd) != 0) throw std::runtime_error("floor flush failed");
  ::close(fd);
}

}  // namespace

IoFloor::IoFloor(const BenchFile& file)
    : file_(file),
      maps_(static_cast<std::size_t>(file.MapsEnd() - file.FirstMapOffset)),
      checked_(static_cast<std::size_t>(file.FileLength)) {}

IoFloor::~IoFloor() {
  if (written_ >= 0) ::close(written_);
}

void IoFloor::ReadMaps(int fd) { ReadAll(fd, maps_.data(), static_cast<std::int64_t>(maps_.size()), file_.FirstMapOffset); }

void IoFloor::WriteMaps(int fd) {
  for (std::int64_t k = 0; k < file_.MapCount; ++k) {
    // Map k starts k * MapLength bytes into maps_ and into the file's map range, and only its
    // first WrittenLength bytes go back; with MapLength 100 and WrittenLength 98, map 1 writes
    // range bytes 100 to 197.
    const std::int64_t inMaps = k * file_.MapLength;
    const auto size = static_cast<std::size_t>(file_.WrittenLength);
    if (::pwrite(fd, maps_.data() + inMaps, size, file_.FirstMapOffset + inMaps) != file_.WrittenLength) {
      throw std::runtime_error("floor write failed");
    }
  }
}

void IoFloor::ReadCheckWrite() {
  const int fd = OpenForUpdate(file_);
  ReadMaps(fd);
  ReadAll(fd, checked_.data(), static_cast<std::int64_t>(checked_.size()), 0);
  WriteMaps(fd);
  FlushAndClose(fd);
}

void IoFloor::ReadWrite() {
  const int fd = OpenForUpdate(file_);
  ReadMaps(fd);
  WriteMaps(fd);
  FlushAndClose(fd);
}

void IoFloor::WriteWithoutFlush() {
  // The descriptor stays in written_ until FlushWritten closes it; the destructor closes it if
  // FlushWritten never runs.
  written_ = OpenForUpdate(file_);
  ReadMaps(written_);
  WriteMaps(written_);
}

void IoFloor::FlushWritten() {
  FlushAndClose(written_);
  written_ = -1;
}

}  // namespace tilewright::bench
