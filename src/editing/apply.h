#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "editing/map_request.h"
#include "savefile/save_file.h"

namespace tilewright {

// Carries out every map's request on the loaded maps, in memory: request b says which
// improvements to add to or remove from which tiles of map b; `choice` decides for all maps.
// Maps without a request (beyond the last given, and beyond the fourth) are left as they are.
// Nothing is written: the caller writes the maps back with WriteMaps. Returns, per map, how many
// tiles changed.
std::vector<std::size_t> ApplyToMaps(SaveFile& save, std::span<const MapRequest> requests, AddOrRemove choice);

// How many tiles of each map ApplyToMaps would change now, changing nothing.
std::vector<std::size_t> CountChanges(const SaveFile& save, std::span<const MapRequest> requests,
                                      AddOrRemove choice);

}  // namespace tilewright
