#include "editing/apply.h"

#include <algorithm>

#include "editing/index_list.h"
#include "editing/tile_filter.h"

namespace tilewright {
namespace {

void ApplyToMap(MapData& map, const MapSettings& request, std::int16_t addRemove) {
  const std::vector<int> improve = ReadIndexList(request.ImproveList);
  const auto mask = static_cast<std::uint8_t>(ImprovementMask(ReadIndexList(request.ApplyList)));
  for (TileRecord& tile : map.Tiles) {
    if (!TileMatches(improve, tile)) continue;
    if (addRemove == kAdd) tile.Improvements = static_cast<std::uint8_t>(tile.Improvements | mask);
    if (addRemove == kRemove) tile.Improvements = static_cast<std::uint8_t>(tile.Improvements & ~mask);
  }
}

}  // namespace

WriteOutcome Apply(SaveFile& save, Settings& settings, std::int16_t addRemove,
                   const std::function<void()>& clearSelections) {
  std::vector<MapData>& maps = save.Maps();
  const std::size_t withRecords = std::min<std::size_t>(maps.size(), Settings::kRecords);
  for (std::size_t b = 0; b < withRecords; ++b) {
    MapSettings& record = settings.Record(static_cast<int>(b) + 1);
    ApplyToMap(maps[b], record, addRemove);
    record.Empty();
  }
  if (clearSelections) clearSelections();
  return save.WriteMaps();
}

}  // namespace tilewright
