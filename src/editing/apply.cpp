#include "editing/apply.h"

#include <algorithm>
#include <optional>

#include "editing/tile_filter.h"

namespace tilewright {
namespace {

// The change one request makes to each tile; nothing when it picks no tile.
std::optional<ImprovementsChange> ChangeFor(const MapRequest& request, AddOrRemove choice) {
  if (request.ImproveRows.empty()) return std::nullopt;  // the empty filter picks no tile
  return ImprovementsChange(request.ImproveRows, ImprovementMask(request.ApplyRows), choice);
}

std::size_t MapsWithRequests(const SaveFile& save, std::span<const MapRequest> requests) {
  return std::min({save.MapCount(), requests.size(), static_cast<std::size_t>(kMostMaps)});
}

}  // namespace

std::vector<std::size_t> ApplyToMaps(SaveFile& save, std::span<const MapRequest> requests, AddOrRemove choice) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRequests(save, requests); ++b) {
    if (const auto change = ChangeFor(requests[b], choice)) {
      changed[b] = save.Tiles(b).ChangeImprovements([&](const TileBlock& block) { return change->ApplyTo(block); });
    }
  }
  return changed;
}

std::vector<std::size_t> CountChanges(const SaveFile& save, std::span<const MapRequest> requests,
                                      AddOrRemove choice) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRequests(save, requests); ++b) {
    const auto change = ChangeFor(requests[b], choice);
    if (!change) continue;
    const ConstMapTiles tiles = save.Tiles(b);
    for (std::size_t g = 0; g < tiles.size(); ++g) {
      const TileRecord tile = tiles[g];
      changed[b] += (*change)(tile.Terrain, tile.Improvements) != tile.Improvements;
    }
  }
  return changed;
}

}  // namespace tilewright
