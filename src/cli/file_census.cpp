/*
 * Loads a save read-only and counts its version, its tiles per map and each map's census.
 */
#include "cli/file_census.h"

#include <new>

#include "savefile/save_file.h"

namespace tilewright::cli {

LoadOutcome TakeFileCensus(const std::filesystem::path& file, FileCensus& census,
                           const std::shared_ptr<FileOpener>& files) {
  SaveFile save(files);
  const LoadOutcome outcome = save.OpenSave(file, FileAccess::ReadOnly);
  if (!outcome.IsLoaded()) return outcome;
  try {
    FileCensus counted;
    counted.Version = save.FileVersion();
    counted.TilesPerMap = save.TileCount();
    counted.Maps.reserve(save.MapCount());
    for (std::size_t map = 0; map < save.MapCount(); ++map) counted.Maps.push_back(TakeCensus(save.Tiles(map)));
    // The census is moved in only after every map is counted, so running out of memory part way
    // leaves the caller's census as it was.
    census = std::move(counted);
  } catch (const std::bad_alloc&) {
    return LoadOutcome::Failed(MakeFailure(FailureKind::OutOfMemory));
  }
  return outcome;
}

}  // namespace tilewright::cli
