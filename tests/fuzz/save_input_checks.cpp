#include "save_input_checks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editing/apply.h"
#include "support/memory_file.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the maps of a loaded file lie, worked out here from the file's own words.
struct Placement {
  std::size_t Tiles;
  std::size_t First;
  std::size_t MapLength;

  explicit Placement(const SaveFile& save)
      : Tiles(save.TileCount()),
        First(static_cast<std::size_t>(save.MapDataPos()) - 1),
        MapLength(13 * Tiles + (save.FileVersion() == 49 || save.FileVersion() == 50 ? 2 : 0)) {}
  std::size_t MapOffset(std::size_t map) const { return First + map * MapLength; }
  std::size_t ImprovementsOffset(std::size_t map, std::size_t tile) const {
    return MapOffset(map) + 7 * Tiles + 6 * tile + 1;
  }
};

// The records of a map as the loaded tiles give them, byte after byte as in the file.
Bytes RecordsOf(const ConstMapTiles& tiles) {
  Bytes records(6 * tiles.size());
  for (std::size_t g = 0; g < tiles.size(); ++g) {
    const TileRecord tile = tiles[g];
    const std::array<std::uint8_t, 6> bytes = {tile.Terrain, tile.Improvements, tile.Rest[0],
                                               tile.Rest[1], tile.Rest[2],      tile.Rest[3]};
    std::copy(bytes.begin(), bytes.end(), records.begin() + static_cast<std::ptrdiff_t>(6 * g));
  }
  return records;
}

// Whole blocks are compared at once: the fuzzer's throughput is spent on the loader, not here.
std::string CheckLoadedMaps(const SaveFile& save, std::int16_t mapCount, const Bytes& input) {
  if (save.MapCount() == 0 || static_cast<std::size_t>(mapCount) != save.MapCount()) {
    return "map count differs from the maps loaded";
  }
  const Placement at(save);
  if (save.MapDataPos() < 1 || at.MapOffset(save.MapCount()) > input.size()) return "a map lies outside the file";
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    const auto start = input.begin() + static_cast<std::ptrdiff_t>(at.MapOffset(k));
    const auto opaque = save.OpaqueBlock(k);
    if (opaque.size() != 7 * at.Tiles || !std::equal(opaque.begin(), opaque.end(), start)) {
      return "opaque block misread";
    }
    const ConstMapTiles tiles = save.Tiles(k);
    if (tiles.size() != at.Tiles) return "maps differ in size";
    const Bytes records = RecordsOf(tiles);
    if (!std::equal(records.begin(), records.end(), start + static_cast<std::ptrdiff_t>(7 * at.Tiles))) {
      return "tiles misread";
    }
  }
  return {};
}

// The file as it must be after a write-back: `original` with every tile's present Improvements
// in place, and no other byte changed. Also counts the tiles whose Improvements differ.
Bytes ExpectedAfterWrite(const SaveFile& save, const Bytes& original, std::size_t& changedTiles) {
  Bytes expected = original;
  changedTiles = 0;
  const Placement at(save);
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    const ConstMapTiles tiles = save.Tiles(k);
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      std::uint8_t& byte = expected[at.ImprovementsOffset(k, g)];
      const std::uint8_t present = tiles[g].Improvements;
      changedTiles += present != byte;
      byte = present;
    }
  }
  return expected;
}

}  // namespace

std::string CheckSaveInput(std::span<const std::uint8_t> input) {
  const Bytes original(input.begin(), input.end());
  auto opener = std::make_shared<MemoryOpener>();
  const FileBytes file = opener->Put("input.sav", original);

  SaveFile save(opener);
  const LoadOutcome outcome = save.OpenSave("input.sav");
  if (!outcome.IsLoaded()) {
    if (save.IsHeld()) return "a refused load holds the file";
    if (*file != original) return "a refused load changed the file";
    return {};
  }
  if (std::string problem = CheckLoadedMaps(save, *outcome.MapCount(), original); !problem.empty()) return problem;
  if (*file != original) return "a load changed the file";

  if (!save.WriteMaps().Succeeded()) return "write-back without edits failed";
  if (*file != original) return "write-back without edits changed the file";

  // The input picks the request, so the fuzzer explores both choices and many masks.
  const std::uint8_t pick = original.empty() ? 0 : original.back();
  const AddOrRemove choice = (pick & 1) != 0 ? AddOrRemove::Remove : AddOrRemove::Add;
  const std::vector<Request> requests(
      kMostMaps, Request{choice, {pick % 11, 3, 5}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 20, 21}, {}});
  const std::vector<std::size_t> counts = CountChanges(save, requests);
  if (ApplyToMaps(save, requests) != counts) return "Apply changed other tiles than its preview counted";
  if (!save.WriteMaps().Succeeded()) return "Apply's write-back failed";
  if (file->size() != original.size()) return "Apply changed the file's length";
  std::size_t changedTiles = 0;
  const Bytes expected = ExpectedAfterWrite(save, original, changedTiles);
  if (*file != expected) return "Apply changed a byte that is not Improvements, or left one unwritten";
  std::size_t counted = 0;
  for (std::size_t count : counts) counted += count;
  if (changedTiles != counted) return "Apply changed another number of tiles than it reported";
  return {};
}

}  // namespace tilewright::testing
