#pragma once

#include <cstddef>
#include <vector>

#include "editing/map_settings.h"
#include "savefile/save_file.h"

namespace tilewright {

// Carries out every map's request on the loaded maps, in memory: for map b, record b + 1 of
// `settings` says which improvements (ApplyList) to add to or remove from which tiles
// (ImproveList); `choice` decides for all maps. Each record is emptied in its map's turn. Maps
// beyond the fourth have no record and are left as they are. Nothing is written: the caller
// writes the maps back with WriteMaps. Returns, per map, how many tiles changed.
std::vector<std::size_t> ApplyToMaps(SaveFile& save, Settings& settings, AddOrRemove choice);

// How many tiles of each map ApplyToMaps would change now, changing nothing.
std::vector<std::size_t> CountChanges(const SaveFile& save, const Settings& settings, AddOrRemove choice);

}  // namespace tilewright
