#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "editing/census.h"
#include "savefile/disk_file.h"
#include "savefile/load_outcome.h"

namespace tilewright::cli {

// What `info` tells about one file.
struct FileCensus {
  std::int16_t Version = 0;
  std::size_t TilesPerMap = 0;
  std::vector<MapCensus> Maps;  // map k + 1 at k
};

// Loads the file (never writing to it) and counts every map. Any outcome but Loaded leaves
// `census` as it was.
LoadOutcome TakeFileCensus(const std::filesystem::path& file, FileCensus& census,
                           const std::shared_ptr<FileOpener>& files = DiskFileOpener());

}  // namespace tilewright::cli
