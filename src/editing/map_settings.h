#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tilewright {

inline constexpr std::int16_t kAdd = 0;
inline constexpr std::int16_t kRemove = 1;

// One map's request: add or remove the improvements of ApplyList on the tiles of ImproveList.
struct MapSettings {
  std::int16_t AddRemove = kAdd;
  std::string ApplyList;    // IndexList of lstApply
  std::string ImproveList;  // IndexList of lstImprove

  void Empty() { *this = MapSettings{}; }
  bool operator==(const MapSettings&) const = default;
};

// The four per-map requests, numbered 1 to 4; record b + 1 belongs to map b.
class Settings {
 public:
  static constexpr int kRecords = 4;

  // `number` must lie in 1 to 4.
  MapSettings& Record(int number);
  const MapSettings& Record(int number) const;
  void EmptyAll();

 private:
  std::array<MapSettings, kRecords> records_{};
};

}  // namespace tilewright
