/*
 * Carries out, or only counts, each map's request on a loaded save file. Request b goes to map b,
 * numbered from 0, and only maps below the smallest of the map count, the request count and
 * kMostMaps get one; the rest report 0. ChangeFor builds one map's change, measuring an area on
 * the header's shape only when the request names one.
 */
#include "editing/apply.h"

#include <algorithm>

#include "editing/tile_filter.h"

namespace tilewright {
namespace {

// The change one request makes to the tiles of map `map`; nothing when it picks no tile.
std::optional<ImprovementsChange> ChangeFor(const Request& request, const SaveFile& save, std::size_t map) {
  // With no improve rows no change is built, and the map counts 0 tiles changed.
  if (request.ImproveRows.empty()) return std::nullopt;  // the empty filter picks no tile
  const std::optional<MapShape> shape = request.Where.Area ? MapShapeOf(save) : std::nullopt;
  return ImprovementsChange(request, save.Tiles(map), shape);
}

std::size_t MapsWithRequests(const SaveFile& save, std::span<const Request> requests) {
  return std::min({save.MapCount(), requests.size(), static_cast<std::size_t>(kMostMaps)});
}

}  // namespace

std::vector<std::size_t> ApplyToMaps(SaveFile& save, std::span<const Request> requests) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRequests(save, requests); ++b) {
    if (const auto change = ChangeFor(requests[b], save, b)) {
      changed[b] = save.Tiles(b).ChangeImprovements([&](const TileBlock& block) { return change->ApplyTo(block); });
    }
  }
  return changed;
}

std::vector<std::size_t> CountChanges(const SaveFile& save, std::span<const Request> requests) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRequests(save, requests); ++b) changed[b] = CountChangesOf(save, requests[b], b);
  return changed;
}

std::size_t CountChangesOf(const SaveFile& save, const Request& request, std::size_t map) {
  // Checks the bound itself, since it can be called without CountChanges: a map past the count or
  // kMostMaps changes nothing.
  if (map >= std::min(save.MapCount(), static_cast<std::size_t>(kMostMaps))) return 0;
  const auto change = ChangeFor(request, save, map);
  return change ? change->CountOn(save.Tiles(map)) : 0;
}

std::optional<MapShape> MapShapeOf(const SaveFile& save) {
  if (!save.IsHeld()) return std::nullopt;
  return ShapeOf(ShapeWordsOf(save.MapHeader()), save.TileCount());
}

}  // namespace tilewright
