// Writes a small valid savegame (version 49, two maps) for the tests that start the real
// program with a file. With --world, the two maps are worlds of the game's normal size (50 x 80
// tiles) painted as the game's look, whose header gives their shape, so the map window draws them.
#include <cstdio>
#include <cstring>

#include "support/landscape.h"
#include "support/save_builder.h"

int main(int argc, char** argv) {
  using namespace tilewright::testing;
  const bool world = argc == 3 && std::strcmp(argv[1], "--world") == 0;
  if (argc != 2 && !world) {
    std::fprintf(stderr, "usage: write_test_save [--world] PATH\n");
    return 2;
  }
  if (!world) {
    WriteBytes(argv[1], BuildSave({.Version = 49, .ExtraMaps = 1}).Bytes);
    return 0;
  }
  constexpr std::int16_t kWidth = 50;
  BuiltSave save = BuildSave({.Version = 49, .TileCount = kWidth * 80, .ExtraMaps = 1, .MapWidth = kWidth});
  PaintLandscape(save, kWidth, 7);
  WriteBytes(argv[2], save.Bytes);
  return 0;
}
