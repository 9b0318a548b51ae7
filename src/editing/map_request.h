#pragma once

#include <cstdint>
#include <vector>

namespace tilewright {

// Whether a request adds its improvements to the tiles it picks or removes them from them; the
// values are those of the window's Add/Remove drop-down list.
enum class AddOrRemove : std::int16_t { Add = 0, Remove = 1 };

// Apply serves at most this many maps: the window keeps one request for each of them.
inline constexpr int kMostMaps = 4;

// One map's request, as rows of the window's two lists: the improvements of ApplyRows (lstApply
// rows) on every tile of a kind in ImproveRows (lstImprove rows, ascending, as a list's selection
// is read).
struct MapRequest {
  std::vector<int> ApplyRows;
  std::vector<int> ImproveRows;
};

}  // namespace tilewright
