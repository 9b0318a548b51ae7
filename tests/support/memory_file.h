#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "savefile/byte_file.h"

namespace tilewright::testing {

using FileBytes = std::shared_ptr<std::vector<std::uint8_t>>;

// A file that lives in memory and behaves as a file on disk does: reads past its end come up
// short, writes past its end lengthen it. Fuzzing and tests run on it without touching the disk.
class MemoryFile final : public ByteFile {
 public:
  explicit MemoryFile(FileBytes bytes) : bytes_(std::move(bytes)) {}

  IoStatus Length(std::int64_t& length) override;
  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override;
  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override;
  IoStatus Flush() override { return IoStatus::Ok(); }

 private:
  FileBytes bytes_;
};

// Opens the files it was given, by path; any other path is not found.
class MemoryOpener final : public FileOpener {
 public:
  // Adds (or replaces) a file and returns its bytes, which stay shared with every open file.
  FileBytes Put(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);
  OpenResult Open(const std::filesystem::path& path) override;

 private:
  std::map<std::filesystem::path, FileBytes> files_;
};

}  // namespace tilewright::testing
