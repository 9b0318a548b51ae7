// Writes the fuzzer's seed corpus: small files of every version and of edge shapes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/save_builder.h"

// Takes exactly one argument, the folder to write into; any other count prints the usage line and
// exits with status 2, so a script can tell a wrong call apart from success (0).
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  using tilewright::testing::SaveShape;
  const std::filesystem::path folder = argv[1];
  // Makes the folder along with any missing parent folders; a folder that already exists is not an
  // error.
  std::filesystem::create_directories(folder);
  // Besides one plain file per version, the shapes reach the edges the fields allow: no tiles, a
  // Count of 0, an ExtraMaps of -1, and a LayoutVersion that differs from Version.
  const SaveShape shapes[] = {
      {.Version = 39, .TileCount = 3},
      {.Version = 40, .TileCount = 1, .BytesAfter = 0},
      {.Version = 44, .TileCount = 8},
      {.Version = 49, .Count = 0, .TileCount = 2, .ExtraMaps = 1},
      {.Version = 49, .Count = 215, .TileCount = 1},
      {.Version = 50, .Count = 1, .TileCount = 2, .ExtraMaps = 4},
      {.Version = 50, .Count = 203, .TileCount = 1, .ExtraMaps = 0, .BytesAfter = 0},
      {.Version = 50, .Count = 2, .TileCount = 0},
      {.Version = 49, .TileCount = 2, .ExtraMaps = -1},
      {.Version = 45, .TileCount = 2, .LayoutVersion = 44},
  };
  int written = 0;
  for (const SaveShape& shape : shapes) {
    // The number is raised before use, so the names run seed-1.sav, seed-2.sav and so on; seeds
    // left from an earlier run under the same names are overwritten.
    const auto path = folder / ("seed-" + std::to_string(++written) + ".sav");
    tilewright::testing::WriteBytes(path, tilewright::testing::BuildSave(shape).Bytes);
  }
  std::printf("%d seeds written to %s\n", written, argv[1]);
  return 0;
}
