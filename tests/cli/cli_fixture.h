#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "savefile/disk_file.h"
#include "support/save_builder.h"

namespace tilewright::testing {

// What one run of the program gave.
struct CliResult {
  int Code = -1;
  std::string Out;
  std::string Err;
};

// Runs the program's commands in this process, as its main does.
CliResult RunInProcess(const std::vector<std::string>& arguments,
                       const std::shared_ptr<FileOpener>& files = DiskFileOpener());

// Byte 0 and Improvements of one tile.
struct TileBytes {
  std::uint8_t Byte0;
  std::uint8_t Improvements;
};

// A save of the given shape whose tiles are the ones given, map by map (maps[k][g] is tile g
// of map k); the tile count and the number of maps come from `maps`.
BuiltSave SaveWithTiles(SaveShape shape, const std::vector<std::vector<TileBytes>>& maps);

}  // namespace tilewright::testing
