/*
 * Writes a synthetic save into the object's own TempDir, creating any folders the name holds.
 */
#include "support/save_on_disk.h"

namespace tilewright::testing {
namespace {

void WriteWithFolders(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, bytes);
}

}  // namespace

SaveOnDisk::SaveOnDisk(const SaveShape& shape, const std::filesystem::path& name)
    : built_(BuildSave(shape)), path_(dir_.Path() / name) {
  WriteWithFolders(path_, built_.Bytes);
}

SaveOnDisk::SaveOnDisk(const OfBytes& bytes, const std::filesystem::path& name) : path_(dir_.Path() / name) {
  built_.Bytes = bytes.Bytes;
  WriteWithFolders(path_, built_.Bytes);
}

}  // namespace tilewright::testing
