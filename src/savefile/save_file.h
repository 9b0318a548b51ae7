#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "savefile/byte_buffer.h"
#include "savefile/byte_file.h"
#include "savefile/changed_on_disk_guard.h"
#include "savefile/disk_file.h"
#include "savefile/loaded_maps.h"
#include "savefile/load_outcome.h"
#include "savefile/map_data.h"
#include "savefile/save_layout.h"
#include "savefile/write_outcome.h"

namespace tilewright {

// The one save file being edited: held open from a successful load until the next load,
// CloseSave or destruction. Loading never writes; WriteMaps writes the maps back in place.
//
// The maps are handed out as tiles whose Improvements alone can be changed, so nothing else in
// the file can ever be written differently from how it was read. Views are valid until the next
// load, write-back or close.
class SaveFile {
 public:
  explicit SaveFile(std::shared_ptr<FileOpener> opener = DiskFileOpener());
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Releases any held file, then loads `file`. Only a Loaded outcome leaves a file held. A file
  // opened for reading only is never written: WriteMaps refuses.
  LoadOutcome OpenSave(const std::filesystem::path& file, FileAccess access = FileAccess::ReadWrite);

  // Writes every map's OpaqueBlock and Tiles back where they were read, after checking that no
  // other program has changed the file since this program last read or wrote it.
  WriteOutcome WriteMaps();

  void CloseSave();

  bool IsHeld() const { return file_ != nullptr; }
  std::int16_t FileVersion() const { return fileVersion_; }
  std::int16_t MapDataPos() const { return mapDataPos_; }
  std::size_t MapCount() const { return maps_.Placement().MapCount; }
  std::size_t TileCount() const { return static_cast<std::size_t>(maps_.Placement().TileCount); }

  // Map `map`'s tiles, numbered from 0; `map` must be below MapCount().
  MapTiles Tiles(std::size_t map);
  ConstMapTiles Tiles(std::size_t map) const;
  std::span<const std::uint8_t> OpaqueBlock(std::size_t map) const;
  // The 14 bytes of the map header as read, for readers of the words the load leaves alone;
  // empty when no file is held.
  std::span<const std::uint8_t> MapHeader() const;

 private:
  // Drops the held file; with `keepMemory`, the buffers stay for the next load to reuse.
  void Release(bool keepMemory);

  std::shared_ptr<FileOpener> opener_;
  std::unique_ptr<ByteFile> file_;
  FileAccess access_ = FileAccess::ReadWrite;
  std::int16_t fileVersion_ = 0;
  std::int16_t mapDataPos_ = 0;
  LoadedMaps maps_;
  ChangedOnDiskGuard guard_;
};

}  // namespace tilewright
