#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editing/map_geometry.h"
#include "editing/pick_rule.h"
#include "editing/request.h"
#include "savefile/map_data.h"

namespace tilewright {

// The bits named by the entries of an ApplyList (lstApply rows).
std::uint8_t ImprovementMask(const std::vector<int>& entries);

// Whether a tile is one of the kinds named by the entries of an ImproveList (lstImprove rows,
// ascending). A terrain row matches the tile's terrain; an improvement row matches when the
// tile holds all of that row's bits. The empty list matches no tile. The rule is PickRule's.
bool TileMatches(const std::vector<int>& entries, const TileRecord& tile);

// What one request does to the tiles of one map: the tiles its ImproveList picks, within its
// limits, get the bits of the mask added or removed. Worked out once per map, then asked of one
// tile or applied to the whole map at a time. Apply, its preview, tilewright-cli's edit and the
// pictures' marks all take a request's change from here, so none of them can leave out a limit.
class ImprovementsChange {
 public:
  // A change on every tile of the kinds, wherever it lies.
  ImprovementsChange(const std::vector<int>& improveEntries, std::uint8_t mask, AddOrRemove choice);
  // `request` on the map whose tiles these are; its area needs the map's shape.
  ImprovementsChange(const Request& request, const ConstMapTiles& tiles, std::optional<MapShape> shape);

  // The Improvements of tile `tile`, with this byte 0 and these Improvements, after the change.
  std::uint8_t operator()(std::size_t tile, std::uint8_t byte0, std::uint8_t improvements) const;

  // Changes every tile of `block`, the whole map from tile 0, many at a time where the processor
  // allows; returns how many tiles changed.
  std::size_t ApplyTo(const TileBlock& block) const;

  // How many tiles of the map the change would change, changing nothing.
  std::size_t CountOn(const ConstMapTiles& tiles) const;
  // Each tile's Improvements after the change, and how many differ from now; nothing changes.
  struct Next {
    std::vector<std::uint8_t> Improvements;
    std::size_t Changed = 0;
  };
  Next NextOn(const ConstMapTiles& tiles) const;

 private:
  PickRule rule_;
  ImprovementsEdit edit_;
  std::vector<std::uint8_t> within_;  // 0xFF for each tile within the limits; empty: no limit
};

}  // namespace tilewright
