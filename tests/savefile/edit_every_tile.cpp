// Edits a save file as Apply does, for the test that watches the system calls of a write-back:
// `edit_every_tile make PATH` writes a save of two maps there; `edit_every_tile edit PATH` loads
// it, changes every tile's Improvements and writes the maps back. Exits 0 once the write-back
// reports success.
#include <cstdio>
#include <string_view>

#include "savefile/save_file.h"
#include "support/save_builder.h"

int main(int argc, char** argv) {
  using namespace tilewright;
  if (argc != 3) {
    std::fprintf(stderr, "usage: edit_every_tile make|edit PATH\n");
    return 2;
  }
  if (std::string_view(argv[1]) == "make") {
    testing::WriteBytes(argv[2], testing::BuildSave({.Version = 49, .TileCount = 300, .ExtraMaps = 1}).Bytes);
    return 0;
  }
  SaveFile save;
  if (!save.OpenSave(argv[2]).IsLoaded()) return 1;
  for (std::size_t map = 0; map < save.MapCount(); ++map) {
    const MapTiles tiles = save.Tiles(map);
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
      tiles.SetImprovements(tile, static_cast<std::uint8_t>(~tiles[tile].Improvements));
    }
  }
  return save.WriteMaps().Succeeded() ? 0 : 1;
}
