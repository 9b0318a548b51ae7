#include "support/save_on_disk.h"

namespace tilewright::testing {

SaveOnDisk::SaveOnDisk(const SaveShape& shape, const std::string& name)
    : built_(BuildSave(shape)), path_(dir_ / name) {
  WriteBytes(path_, built_.Bytes);
}

SaveOnDisk::SaveOnDisk(const OfBytes& bytes, const std::string& name) : path_(dir_ / name) {
  built_.Bytes = bytes.Bytes;
  WriteBytes(path_, built_.Bytes);
}

}  // namespace tilewright::testing
