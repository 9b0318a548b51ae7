#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright::testing {

// A synthetic save file written into a fresh folder of its own, with its layout at hand.
class SaveOnDisk {
 public:
  // `name` may hold folders, which are made; build a name outside ASCII from UTF-8
  // (std::filesystem::path(u8"...")), so it means the same on every platform.
  explicit SaveOnDisk(const SaveShape& shape, const std::filesystem::path& name = "game.sav");
  // Writes bytes of the test's own making instead.
  struct OfBytes {
    std::vector<std::uint8_t> Bytes;
  };
  explicit SaveOnDisk(const OfBytes& bytes, const std::filesystem::path& name = "game.sav");

  const BuiltSave& Built() const { return built_; }
  const std::vector<std::uint8_t>& Original() const { return built_.Bytes; }
  const std::filesystem::path& Path() const { return path_; }

  // What the file holds now.
  std::vector<std::uint8_t> OnDisk() const { return ReadBytes(path_); }
  // Stands in for another program saving the file.
  void Overwrite(const std::vector<std::uint8_t>& bytes) const { WriteBytes(path_, bytes); }

 private:
  TempDir dir_;
  BuiltSave built_;
  std::filesystem::path path_;
};

}  // namespace tilewright::testing
