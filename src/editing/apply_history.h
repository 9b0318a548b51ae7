#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "savefile/save_file.h"
#include "savefile/write_outcome.h"

namespace tilewright {

// What one written Apply changed: the Improvements of each map it changed, before and after.
struct ApplyStep {
  struct MapChange {
    std::size_t Map = 0;  // numbered from 0
    std::vector<std::uint8_t> Before;
    std::vector<std::uint8_t> After;
    std::size_t ChangedTiles = 0;
  };
  std::vector<MapChange> Maps;

  std::size_t ChangedTiles() const;
};

// The loaded file's history of written Applies, held in memory, to take them back and to do them
// again. Undo and Redo are writes like Apply's: they go through WriteMaps, with its checks that
// no other program changed, replaced or removed the file, and its flush. A write that is refused
// or fails leaves the history, and the maps in memory, as they were.
class ApplyHistory {
 public:
  // A file was loaded (or none is): no step, and the disk holds what the maps hold now.
  void Start(const SaveFile& save);
  // The maps were just written: what changed since the last write, or the load, is a step, and
  // the steps undone before it are dropped, as editors do. Nothing changed: no step.
  void Written(const SaveFile& save);

  const ApplyStep* StepToUndo() const;
  const ApplyStep* StepToRedo() const;

  // Writes the file as it was before the step to undo, or after the step to redo. Maps that hold
  // changes no write has reached yet (a failed Apply's) are written as they stand on disk.
  WriteOutcome Undo(SaveFile& save);
  WriteOutcome Redo(SaveFile& save);

 private:
  WriteOutcome WriteMapsAsIn(SaveFile& save, const ApplyStep& step, bool before);

  std::vector<ApplyStep> steps_;
  std::size_t done_ = 0;  // the steps carried out, first ones first; those after them are undone
  std::vector<std::vector<std::uint8_t>> onDisk_;  // each map's Improvements as last written
};

}  // namespace tilewright
