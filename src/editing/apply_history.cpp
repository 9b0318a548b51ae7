#include "editing/apply_history.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace tilewright {
namespace {

// Gives a map these Improvements, tile by tile. The present values are read from wherever the
// map holds them, a branch decided once rather than for each tile, so that the loops stay plain.
void PutImprovements(MapTiles tiles, std::span<const std::uint8_t> values) {
  tiles.ChangeImprovements([values](const TileBlock& block) {
    const std::uint8_t* wanted = values.data();
    std::size_t changed = 0;
    if (block.Present != nullptr) {
      // Values held apart from the records are never to be kept: they were kept when copied out.
      for (std::size_t g = 0; g < block.Count; ++g) changed += wanted[g] != block.Present[g];
    } else {
      for (std::size_t g = 0; g < block.Count; ++g) {
        const std::uint8_t present = block.Records[g * kTileRecordSize + 1];
        if (block.Kept != nullptr) block.Kept[g] = present;
        changed += wanted[g] != present;
      }
    }
    std::copy_n(wanted, block.Count, block.Next);
    return changed;
  });
}

std::vector<std::vector<std::uint8_t>> ImprovementsOf(const SaveFile& save) {
  std::vector<std::vector<std::uint8_t>> maps;
  if (!save.IsHeld()) return maps;
  for (std::size_t map = 0; map < save.MapCount(); ++map) maps.push_back(save.Tiles(map).Improvements());
  return maps;
}

std::size_t Differing(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
  std::size_t differing = 0;
  for (std::size_t g = 0; g < one.size(); ++g) differing += one[g] != other[g];
  return differing;
}

}  // namespace

std::size_t ApplyStep::ChangedTiles() const {
  return std::accumulate(Maps.begin(), Maps.end(), std::size_t{0},
                         [](std::size_t sum, const MapChange& map) { return sum + map.ChangedTiles; });
}

void ApplyHistory::Start(const SaveFile& save) {
  steps_.clear();
  done_ = 0;
  onDisk_ = ImprovementsOf(save);
}

void ApplyHistory::Written(const SaveFile& save) {
  std::vector<std::vector<std::uint8_t>> present = ImprovementsOf(save);
  ApplyStep step;
  for (std::size_t map = 0; map < present.size() && map < onDisk_.size(); ++map) {
    const std::size_t changed = Differing(onDisk_[map], present[map]);
    if (changed > 0) step.Maps.push_back({map, onDisk_[map], present[map], changed});
  }
  onDisk_ = std::move(present);
  if (step.Maps.empty()) return;
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

const ApplyStep* ApplyHistory::StepToUndo() const { return done_ > 0 ? &steps_[done_ - 1] : nullptr; }

const ApplyStep* ApplyHistory::StepToRedo() const { return done_ < steps_.size() ? &steps_[done_] : nullptr; }

WriteOutcome ApplyHistory::Undo(SaveFile& save) {
  const ApplyStep* step = StepToUndo();
  if (step == nullptr) return WriteOutcome::Success();
  const WriteOutcome written = WriteMapsAsIn(save, *step, true);
  if (written.Succeeded()) --done_;
  return written;
}

WriteOutcome ApplyHistory::Redo(SaveFile& save) {
  const ApplyStep* step = StepToRedo();
  if (step == nullptr) return WriteOutcome::Success();
  const WriteOutcome written = WriteMapsAsIn(save, *step, false);
  if (written.Succeeded()) ++done_;
  return written;
}

WriteOutcome ApplyHistory::WriteMapsAsIn(SaveFile& save, const ApplyStep& step, bool before) {
  const std::vector<std::vector<std::uint8_t>> present = ImprovementsOf(save);
  // Each map as it is to be written: as on disk, unless the step changed it.
  std::vector<const std::vector<std::uint8_t>*> wanted;
  for (const std::vector<std::uint8_t>& map : onDisk_) wanted.push_back(&map);
  for (const ApplyStep::MapChange& map : step.Maps) wanted[map.Map] = before ? &map.Before : &map.After;
  for (std::size_t map = 0; map < wanted.size(); ++map) PutImprovements(save.Tiles(map), *wanted[map]);
  const WriteOutcome written = save.WriteMaps();
  if (written.Succeeded()) {
    for (const ApplyStep::MapChange& map : step.Maps) onDisk_[map.Map] = before ? map.Before : map.After;
  } else {
    // The maps in memory go back to what they held, as after any write that did not happen.
    for (std::size_t map = 0; map < present.size(); ++map) PutImprovements(save.Tiles(map), present[map]);
  }
  return written;
}

}  // namespace tilewright
