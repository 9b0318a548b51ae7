#include "editing/apply.h"

#include <algorithm>
#include <array>

#include "editing/index_list.h"
#include "editing/tile_filter.h"

namespace tilewright {
namespace {

void ApplyToMap(MapData& map, const MapSettings& request, AddOrRemove choice) {
  const std::vector<int> improve = ReadIndexList(request.ImproveList);
  if (improve.empty()) return;  // the empty filter picks no tile
  const std::uint8_t mask = ImprovementMask(ReadIndexList(request.ApplyList));
  const TileMatchTable picked(improve);
  // The new Improvements for every terrain and Improvements value, so the loop over the tiles
  // has no branch to mispredict.
  std::array<std::uint8_t, 16 * 256> changed{};
  for (int terrain = 0; terrain < 16; ++terrain) {
    for (int value = 0; value < 256; ++value) {
      const TileRecord tile(static_cast<std::uint8_t>(terrain), static_cast<std::uint8_t>(value));
      std::uint8_t result = tile.Improvements;
      if (picked.Matches(tile)) {
        if (choice == AddOrRemove::Add) result = static_cast<std::uint8_t>(result | mask);
        if (choice == AddOrRemove::Remove) result = static_cast<std::uint8_t>(result & ~mask);
      }
      changed[TileMatchTable::Key(tile.Terrain, tile.Improvements)] = result;
    }
  }
  for (TileRecord& tile : map.Tiles) tile.Improvements = changed[TileMatchTable::Key(tile.Terrain, tile.Improvements)];
}

}  // namespace

void ApplyToMaps(std::vector<MapData>& maps, Settings& settings, AddOrRemove choice) {
  const std::size_t withRecords = std::min<std::size_t>(maps.size(), kMostMaps);
  for (std::size_t b = 0; b < withRecords; ++b) {
    MapSettings& record = settings.Record(static_cast<int>(b) + 1);
    ApplyToMap(maps[b], record, choice);
    record.Empty();
  }
}

WriteOutcome Apply(SaveFile& save, Settings& settings, AddOrRemove choice,
                   const std::function<void()>& clearSelections) {
  ApplyToMaps(save.Maps(), settings, choice);
  if (clearSelections) clearSelections();
  return save.WriteMaps();
}

}  // namespace tilewright
