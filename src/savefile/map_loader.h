#pragma once

#include <cstdint>
#include <vector>

#include "savefile/byte_file.h"
#include "savefile/disk_image.h"
#include "savefile/load_outcome.h"
#include "savefile/map_data.h"

namespace tilewright {

// Everything a successful load learned from the file.
struct LoadedSave {
  std::int16_t FileVersion = 0;
  std::int16_t MapDataPos = 0;
  MapPlacement Placement;
  std::vector<MapData> Maps;
  DiskImage Image;
};

struct LoadResult {
  LoadOutcome Outcome;
  LoadedSave Save;  // filled only when Outcome is Loaded
};

// Recognises a save file and reads every map. Never writes. Every size read from the file is
// checked against the file's length before anything is allocated for it.
LoadResult LoadMaps(ByteFile& file);

}  // namespace tilewright
