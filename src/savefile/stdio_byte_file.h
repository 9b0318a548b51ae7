#pragma once

#include <cstdio>

#include "savefile/byte_file.h"

namespace tilewright {

// A real file, through the C library's unbuffered streams: every block goes to the system in
// one call, and nothing waits in a buffer of ours.
class StdioByteFile final : public ByteFile {
 public:
  explicit StdioByteFile(std::FILE* file) : file_(file) {}
  ~StdioByteFile() override;
  StdioByteFile(const StdioByteFile&) = delete;
  StdioByteFile& operator=(const StdioByteFile&) = delete;

  IoStatus Length(std::int64_t& length) override;
  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override;
  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override;
  IoStatus Flush() override;

 private:
  IoStatus SeekTo(std::int64_t offset);
  std::FILE* file_;
};

class StdioFileOpener final : public FileOpener {
 public:
  OpenResult Open(const std::string& path) override;
};

}  // namespace tilewright
