#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "savefile/byte_file.h"

namespace tilewright::testing {

using FileBytes = std::shared_ptr<std::vector<std::uint8_t>>;
// The files of a MemoryOpener by path, shared with the files it opened.
using FileTable = std::map<std::filesystem::path, FileBytes>;

// A file that lives in memory and behaves as a file on disk does: reads past its end come up
// short, writes past its end lengthen it. Fuzzing and tests run on it without touching the disk.
class MemoryFile final : public ByteFile {
 public:
  MemoryFile(FileBytes bytes, FileAccess access, std::shared_ptr<const FileTable> table, std::filesystem::path path)
      : bytes_(std::move(bytes)), access_(access), table_(std::move(table)), path_(std::move(path)) {}

  FileLength Length() override;
  IoStatus ReadAt(std::int64_t offset, std::span<std::uint8_t> into) override;
  IoStatus WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) override;
  IoStatus Flush() override { return IoStatus::Ok(); }
  // Still named while its opener holds these very bytes under its path.
  NameCheck CheckStillNamed() override;

 private:
  FileBytes bytes_;
  FileAccess access_;
  std::shared_ptr<const FileTable> table_;
  std::filesystem::path path_;
};

// Opens the files it was given, by path; any other path is not found.
class MemoryOpener final : public FileOpener {
 public:
  // Adds a file, or puts a new one in the place of the file of that name, as another program
  // saving it under a new file would; returns its bytes, which stay shared with every open file.
  FileBytes Put(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);
  // Removes a file from the table; files opened before keep their bytes.
  void Remove(const std::filesystem::path& path);
  OpenResult Open(const std::filesystem::path& path, FileAccess access) override;

 private:
  std::shared_ptr<FileTable> files_ = std::make_shared<FileTable>();
};

}  // namespace tilewright::testing
