#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tilewright {

// The choice of the Add/Remove drop-down list; the values are the ones a request record stores.
enum class AddOrRemove : std::int16_t { Add = 0, Remove = 1 };

// The window keeps one request record per map, so it serves files of at most this many maps.
inline constexpr int kMostMaps = 4;

// One map's request: add or remove the improvements of ApplyList on the tiles of ImproveList.
struct MapSettings {
  AddOrRemove AddRemove = AddOrRemove::Add;
  std::string ApplyList;    // IndexList of lstApply
  std::string ImproveList;  // IndexList of lstImprove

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

 private:
  static std::size_t IndexOf(int number);
  std::array<MapSettings, kMostMaps> records_{};
};

}  // namespace tilewright
