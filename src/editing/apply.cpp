#include "editing/apply.h"

#include <algorithm>
#include <optional>

#include "editing/index_list.h"
#include "editing/tile_filter.h"

namespace tilewright {
namespace {

// The change one request makes to each tile; nothing when it picks no tile.
std::optional<ImprovementsChange> ChangeFor(const MapSettings& request, AddOrRemove choice) {
  const std::vector<int> improve = ReadIndexList(request.ImproveList);
  if (improve.empty()) return std::nullopt;  // the empty filter picks no tile
  return ImprovementsChange(improve, ImprovementMask(ReadIndexList(request.ApplyList)), choice);
}

std::size_t MapsWithRecords(const SaveFile& save) { return std::min<std::size_t>(save.MapCount(), kMostMaps); }

}  // namespace

std::vector<std::size_t> ApplyToMaps(SaveFile& save, Settings& settings, AddOrRemove choice) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRecords(save); ++b) {
    MapSettings& record = settings.Record(static_cast<int>(b) + 1);
    if (const auto change = ChangeFor(record, choice)) {
      changed[b] = save.Tiles(b).ChangeImprovements([&](const TileBlock& block) { return change->ApplyTo(block); });
    }
    record.Empty();
  }
  return changed;
}

std::vector<std::size_t> CountChanges(const SaveFile& save, const Settings& settings, AddOrRemove choice) {
  std::vector<std::size_t> changed(save.MapCount(), 0);
  for (std::size_t b = 0; b < MapsWithRecords(save); ++b) {
    const auto change = ChangeFor(settings.Record(static_cast<int>(b) + 1), choice);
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
