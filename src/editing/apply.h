#pragma once

#include <cstdint>
#include <functional>

#include "editing/map_settings.h"
#include "savefile/save_file.h"
#include "savefile/write_outcome.h"

namespace tilewright {

// Carries out every map's request on the loaded maps: for map b, record b + 1 of `settings`
// says which improvements (ApplyList) to add to or remove from which tiles (ImproveList);
// `choice` decides for all maps. Each record is emptied in its map's turn.
// Maps beyond the fourth have no record and are left as they are. After the last map
// `clearSelections` runs once, then the maps are written back; the write-back's outcome is
// returned.
WriteOutcome Apply(SaveFile& save, Settings& settings, AddOrRemove choice,
                   const std::function<void()>& clearSelections);

// The in-memory part of Apply: every map's request carried out and its record emptied,
// nothing written.
void ApplyToMaps(std::vector<MapData>& maps, Settings& settings, AddOrRemove choice);

}  // namespace tilewright
