#pragma once

#include <cstdint>
#include <vector>

#include "editing/tile_limits.h"

namespace tilewright {

// Whether a request adds its improvements to the tiles it picks or removes them from them; the
// values are those of the window's Add/Remove drop-down list.
enum class AddOrRemove : std::int16_t { Add = 0, Remove = 1 };

// Apply serves at most this many maps: the window keeps one request for each of them.
inline constexpr int kMostMaps = 4;

// A request on one map, however it was made (the window's lists and its map window, or
// tilewright-cli's names and options): add the improvements of ApplyRows (lstApply rows) to, or
// remove them from, every tile of a kind in ImproveRows (lstImprove rows, ascending, as a list's
// selection is read) that lies within the limits.
struct Request {
  AddOrRemove Choice = AddOrRemove::Add;
  std::vector<int> ApplyRows;
  std::vector<int> ImproveRows;
  TileLimits Where;

  bool operator==(const Request&) const = default;
};

}  // namespace tilewright
