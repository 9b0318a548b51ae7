#include "save_input_checks.h"

#include <algorithm>

#include "editing/apply.h"
#include "support/save_builder.h"

namespace tilewright::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the maps of a loaded file lie, worked out here from the file's own words.
struct Placement {
  std::size_t Tiles;
  std::size_t First;
  std::size_t MapLength;

  explicit Placement(const SaveFile& save)
      : Tiles(save.Maps()[0].Tiles.size()),
        First(static_cast<std::size_t>(save.MapDataPos()) - 1),
        MapLength(13 * Tiles + (save.FileVersion() == 49 || save.FileVersion() == 50 ? 2 : 0)) {}
  std::size_t MapOffset(std::size_t map) const { return First + map * MapLength; }
};

std::string CheckLoadedMaps(const SaveFile& save, std::int16_t mapCount, const Bytes& input) {
  const auto& maps = save.Maps();
  if (maps.empty() || static_cast<std::size_t>(mapCount) != maps.size()) return "map count differs from Maps";
  const Placement at(save);
  if (save.MapDataPos() < 1 || at.MapOffset(maps.size()) > input.size()) return "a map lies outside the file";
  for (std::size_t k = 0; k < maps.size(); ++k) {
    if (maps[k].Tiles.size() != at.Tiles || maps[k].OpaqueBlock.size() != 7 * at.Tiles) return "maps differ in size";
    const auto start = input.begin() + static_cast<std::ptrdiff_t>(at.MapOffset(k));
    if (!std::equal(maps[k].OpaqueBlock.begin(), maps[k].OpaqueBlock.end(), start)) return "opaque block misread";
    const auto tileBytes = TileBytes(maps[k].Tiles);
    if (!std::equal(tileBytes.begin(), tileBytes.end(), start + static_cast<std::ptrdiff_t>(7 * at.Tiles))) {
      return "tiles misread";
    }
  }
  return {};
}

std::vector<bool> ImprovementsOffsets(const SaveFile& save, std::size_t fileSize) {
  std::vector<bool> offsets(fileSize, false);
  const Placement at(save);
  for (std::size_t k = 0; k < save.Maps().size(); ++k) {
    for (std::size_t g = 0; g < at.Tiles; ++g) offsets[at.MapOffset(k) + 7 * at.Tiles + 6 * g + 1] = true;
  }
  return offsets;
}

}  // namespace

std::string CheckSaveInput(std::span<const std::uint8_t> input, const std::filesystem::path& scratch) {
  const Bytes original(input.begin(), input.end());
  WriteBytes(scratch, original);

  SaveFile save;
  const LoadOutcome outcome = save.OpenSave(scratch.string());
  if (outcome.Result != LoadOutcome::Kind::Loaded) {
    if (save.IsHeld()) return "a refused load holds the file";
    if (ReadBytes(scratch) != original) return "a refused load changed the file";
    return {};
  }
  if (std::string problem = CheckLoadedMaps(save, outcome.MapCount, original); !problem.empty()) return problem;

  if (!save.WriteMaps().Succeeded()) return "write-back without edits failed";
  if (ReadBytes(scratch) != original) return "write-back without edits changed the file";

  // The input picks the request, so the fuzzer explores both choices and many masks.
  Settings settings;
  const std::uint8_t pick = original.empty() ? 0 : original.back();
  for (int record = 1; record <= kMostMaps; ++record) {
    settings.Record(record) = {AddOrRemove::Add, std::to_string(pick % 11) + ".3.5", "0.2.4.6.8.10.12.14.16.19.20.21"};
  }
  if (!Apply(save, settings, (pick & 1) != 0 ? AddOrRemove::Remove : AddOrRemove::Add, {}).Succeeded()) return "Apply's write-back failed";
  const Bytes after = ReadBytes(scratch);
  if (after.size() != original.size()) return "Apply changed the file's length";
  const std::vector<bool> improvements = ImprovementsOffsets(save, after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] != original[i] && !improvements[i]) return "Apply changed a byte that is not Improvements";
  }
  return {};
}

}  // namespace tilewright::testing
