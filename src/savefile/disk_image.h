#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "savefile/byte_file.h"
#include "savefile/map_data.h"
#include "savefile/save_layout.h"

namespace tilewright {

using ImprovementsSnapshot = std::vector<std::vector<std::uint8_t>>;

// What the file held, from offset 0 to the end of the last map, when this program last read or
// wrote it. The opaque blocks are not copied here: the loaded maps keep them unchanged.
struct DiskImage {
  std::int64_t FileLength = 0;
  std::vector<std::uint8_t> Prefix;                   // every byte before the first map
  std::vector<std::array<std::uint8_t, 2>> Trailers;  // per map, when the version has trailers
  std::vector<std::vector<std::uint8_t>> Tiles;       // per map, the tile records' bytes as last read or written
  // A write that fails part way leaves each Improvements byte either as it was or as that write
  // meant it: one snapshot per failed write, kept until a write succeeds.
  std::vector<ImprovementsSnapshot> FailedWrites;
};

// Takes the maps' present tiles as what the disk holds.
void RememberTiles(DiskImage& image, const std::vector<MapData>& maps);
// Records a write that may have reached the disk only in part.
void RememberFailedWrite(DiskImage& image, const std::vector<MapData>& maps);

// Reads the file back and tells whether it still holds what `image` and `maps` say it should.
IoStatus CompareWithDisk(ByteFile& file, const DiskImage& image, const std::vector<MapData>& maps,
                         const MapPlacement& placement, bool& unchanged);

}  // namespace tilewright
