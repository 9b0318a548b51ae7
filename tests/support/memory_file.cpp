/*
 * Keeps files as shared byte vectors in a table from path to bytes. Each opened MemoryFile holds
 * its vector, the table and its own path, so writes land in the table and a later Put or Remove
 * makes a held file no longer named.
 */
#include "support/memory_file.h"

#include <algorithm>
#include <cerrno>

namespace tilewright::testing {

FileLength MemoryFile::Length() { return {IoStatus::Ok(), static_cast<std::int64_t>(bytes_->size())}; }

IoStatus MemoryFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> into) {
  if (offset < 0) return IoStatus::Error(SystemErrorFromErrno(EINVAL));
  const auto at = static_cast<std::size_t>(offset);
  // Checking the offset first keeps the subtraction from wrapping; a read that runs past the end
  // copies nothing, e.g. 10 bytes, offset 8, 4 wanted gives EndOfFile.
  if (at > bytes_->size() || into.size() > bytes_->size() - at) return IoStatus::EndOfFile();
  std::copy_n(bytes_->begin() + static_cast<std::ptrdiff_t>(at), into.size(), into.begin());
  return IoStatus::Ok();
}

IoStatus MemoryFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> from) {
  if (access_ == FileAccess::ReadOnly) return IoStatus::Error(SystemErrorFromErrno(EBADF));  // as the system says
  if (offset < 0) return IoStatus::Error(SystemErrorFromErrno(EINVAL));
  const auto at = static_cast<std::size_t>(offset);
  // Writing past the end grows the file, filling any gap with zeros: 10 bytes with 3 written at
  // offset 12 gives 15, bytes 10 and 11 zero.
  if (bytes_->size() < at + from.size()) bytes_->resize(at + from.size(), 0);
  std::copy(from.begin(), from.end(), bytes_->begin() + static_cast<std::ptrdiff_t>(at));
  return IoStatus::Ok();
}

NameCheck MemoryFile::CheckStillNamed() {
  const auto found = table_->find(path_);
  // The path must still map to this very vector; new bytes put under the name count as another
  // file.
  return {IoStatus::Ok(), found != table_->end() && found->second == bytes_};
}

FileBytes MemoryOpener::Put(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
  // Any entry under the path is replaced; files already open keep the old vector.
  auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
  (*files_)[path] = shared;
  return shared;
}

void MemoryOpener::Remove(const std::filesystem::path& path) { files_->erase(path); }

OpenResult MemoryOpener::Open(const std::filesystem::path& path, FileAccess access) {
  const auto found = files_->find(path);
  if (found == files_->end()) return OpenFailure(SystemErrorFromErrno(ENOENT), access);
  // The file shares the table's vector, so its writes are seen by later opens of the path.
  return std::unique_ptr<ByteFile>(std::make_unique<MemoryFile>(found->second, access, files_, path));
}

}  // namespace tilewright::testing
