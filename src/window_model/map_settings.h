#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "editing/request.h"
#include "editing/tile_limits.h"

namespace tilewright {

// One map's request as the window keeps it: add or remove the improvements of ApplyList on the
// tiles of ImproveList, within the limits set in the map window.
struct MapSettings {
  AddOrRemove AddRemove = AddOrRemove::Add;
  std::string ApplyList;    // IndexList of lstApply
  std::string ImproveList;  // IndexList of lstImprove
  TileLimits Where;

  void Empty() { *this = MapSettings{}; }
  bool operator==(const MapSettings&) const = default;
};

// The four per-map requests, numbered 1 to 4; record b + 1 belongs to map b.
class Settings {
 public:
  // `number` must lie in 1 to kMostMaps.
  MapSettings& Record(int number);
  const MapSettings& Record(int number) const;
  void EmptyAll();

  // The requests of the first `mapCount` maps (at most four), each carried out with `choice`:
  // the one Add or Remove that Apply takes from the window serves every map.
  std::vector<Request> RequestsOfMaps(std::size_t mapCount, AddOrRemove choice) const;
  // Empties the records of the first `mapCount` maps; the others stay as they are.
  void EmptyRecordsOfMaps(std::size_t mapCount);

 private:
  static std::size_t IndexOf(int number);
  std::array<MapSettings, kMostMaps> records_{};
};

}  // namespace tilewright
