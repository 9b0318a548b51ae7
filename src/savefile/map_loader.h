#pragma once

#include <cstdint>

#include "savefile/byte_buffer.h"
#include "savefile/byte_file.h"
#include "savefile/or_failure.h"
#include "savefile/save_layout.h"

namespace tilewright {

// Everything a successful load learned from the file.
struct LoadedSave {
  std::int16_t FileVersion = 0;
  std::int16_t MapDataPos = 0;
  MapPlacement Placement;
  std::int64_t FileLength = 0;
};

// Recognises a save file and reads every map. Never writes. Every size read from the file is
// checked against the file's length before anything is allocated for it. On success, `image`
// holds every byte of the file, read in two reads (the start, where the fields are, then the
// rest); it reuses the memory `image` already holds when that is large enough.
OrFailure<LoadedSave> LoadMaps(ByteFile& file, ByteBuffer& image);

}  // namespace tilewright
