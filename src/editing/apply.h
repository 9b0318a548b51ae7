#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "editing/map_geometry.h"
#include "editing/request.h"
#include "savefile/save_file.h"

namespace tilewright {

// Carries out every map's request on the loaded maps, in memory: request b says which
// improvements to add to or remove from which tiles of map b, and where. Maps without a request
// (beyond the last given, and beyond the fourth) are left as they are. Nothing is written: the
// caller writes the maps back with WriteMaps. Returns, per map, how many tiles changed.
std::vector<std::size_t> ApplyToMaps(SaveFile& save, std::span<const Request> requests);

// How many tiles of each map ApplyToMaps would change now, changing nothing.
std::vector<std::size_t> CountChanges(const SaveFile& save, std::span<const Request> requests);
// The same for one map, numbered from 0, with its request.
std::size_t CountChangesOf(const SaveFile& save, const Request& request, std::size_t map);

// The shape of the loaded file's maps, when its map header gives one that holds their tiles: an
// area of a map is measured on it.
std::optional<MapShape> MapShapeOf(const SaveFile& save);

}  // namespace tilewright
