#include "save_input_checks.h"

#include <algorithm>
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
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      const TileRecord tile = tiles[g];
      const auto record = start + static_cast<std::ptrdiff_t>(7 * at.Tiles + 6 * g);
      const Bytes read = {tile.Terrain, tile.Improvements, tile.Rest[0], tile.Rest[1], tile.Rest[2], tile.Rest[3]};
      if (!std::equal(read.begin(), read.end(), record)) return "tiles misread";
    }
  }
  return {};
}

std::vector<bool> ImprovementsOffsets(const SaveFile& save, std::size_t fileSize) {
  std::vector<bool> offsets(fileSize, false);
  const Placement at(save);
  for (std::size_t k = 0; k < save.MapCount(); ++k) {
    for (std::size_t g = 0; g < at.Tiles; ++g) offsets[at.ImprovementsOffset(k, g)] = true;
  }
  return offsets;
}

}  // namespace

std::string CheckSaveInput(std::span<const std::uint8_t> input) {
  const Bytes original(input.begin(), input.end());
  auto opener = std::make_shared<MemoryOpener>();
  const FileBytes file = opener->Put("input.sav", original);

  SaveFile save(opener);
  const LoadOutcome outcome = save.OpenSave("input.sav");
  if (outcome.Result != LoadOutcome::Kind::Loaded) {
    if (save.IsHeld()) return "a refused load holds the file";
    if (*file != original) return "a refused load changed the file";
    return {};
  }
  if (std::string problem = CheckLoadedMaps(save, outcome.MapCount, original); !problem.empty()) return problem;
  if (*file != original) return "a load changed the file";

  if (!save.WriteMaps().Succeeded()) return "write-back without edits failed";
  if (*file != original) return "write-back without edits changed the file";

  // The input picks the request, so the fuzzer explores both choices and many masks.
  Settings settings;
  const std::uint8_t pick = original.empty() ? 0 : original.back();
  for (int record = 1; record <= kMostMaps; ++record) {
    settings.Record(record) = {AddOrRemove::Add, std::to_string(pick % 11) + ".3.5", "0.2.4.6.8.10.12.14.16.19.20.21"};
  }
  const AddOrRemove choice = (pick & 1) != 0 ? AddOrRemove::Remove : AddOrRemove::Add;
  const std::vector<std::size_t> counted = CountChanges(save, settings, choice);
  if (ApplyToMaps(save, settings, choice) != counted) return "Apply changed other tiles than its preview counted";
  if (!save.WriteMaps().Succeeded()) return "Apply's write-back failed";
  if (file->size() != original.size()) return "Apply changed the file's length";
  const std::vector<bool> improvements = ImprovementsOffsets(save, original.size());
  std::size_t changedBytes = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    if ((*file)[i] == original[i]) continue;
    if (!improvements[i]) return "Apply changed a byte that is not Improvements";
    ++changedBytes;
  }
  std::size_t changedTiles = 0;
  for (std::size_t count : counted) changedTiles += count;
  if (changedBytes != changedTiles) return "Apply changed another number of tiles than it reported";
  return {};
}

}  // namespace tilewright::testing
