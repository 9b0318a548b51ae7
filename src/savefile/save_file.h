#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "savefile/byte_file.h"
#include "savefile/load_outcome.h"
#include "savefile/map_data.h"
#include "savefile/map_loader.h"
#include "savefile/write_outcome.h"

namespace tilewright {

// The one save file being edited: held open from a successful load until the next load,
// CloseSave or destruction. Loading never writes; WriteMaps writes the maps back in place.
class SaveFile {
 public:
  explicit SaveFile(std::shared_ptr<FileOpener> opener = DiskFileOpener());
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Releases any held file, then loads `File`. Only a Loaded outcome leaves a file held.
  LoadOutcome OpenSave(const std::string& File);

  // Writes every map's OpaqueBlock and Tiles back where they were read, after checking that no
  // other program has changed the file since this program last read or wrote it.
  WriteOutcome WriteMaps();

  void CloseSave();

  bool IsHeld() const { return file_ != nullptr; }
  std::int16_t FileVersion() const { return save_.FileVersion; }
  std::int16_t MapDataPos() const { return save_.MapDataPos; }
  // Callers may change the Improvements of tiles, and nothing else.
  std::vector<MapData>& Maps() { return save_.Maps; }
  const std::vector<MapData>& Maps() const { return save_.Maps; }

 private:
  std::shared_ptr<FileOpener> opener_;
  std::unique_ptr<ByteFile> file_;
  LoadedSave save_;
};

}  // namespace tilewright
