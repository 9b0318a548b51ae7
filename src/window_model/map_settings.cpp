/*
 * Keeps one MapSettings record per map slot in a fixed array and checks one-based numbers before
 * indexing it. It turns the stored index-list strings into Request values for as many maps as the
 * file has, capped at kMostMaps.
 */
#include "window_model/map_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "editing/index_list.h"

namespace tilewright {

std::size_t Settings::IndexOf(int number) {
  // A number of 0 or above kMostMaps throws std::out_of_range instead of reading outside records_.
  if (number < 1 || number > kMostMaps) throw std::out_of_range("no settings record " + std::to_string(number));
  return static_cast<std::size_t>(number - 1);
}

MapSettings& Settings::Record(int number) { return records_[IndexOf(number)]; }

const MapSettings& Settings::Record(int number) const { return records_[IndexOf(number)]; }

std::vector<Request> Settings::RequestsOfMaps(std::size_t mapCount, AddOrRemove choice) const {
  std::vector<Request> requests;
  for (std::size_t b = 0; b < std::min<std::size_t>(mapCount, kMostMaps); ++b) {
    const MapSettings& record = records_[b];
    requests.push_back({choice, ReadIndexList(record.ApplyList), ReadIndexList(record.ImproveList), record.Where});
  }
  return requests;
}

void Settings::EmptyRecordsOfMaps(std::size_t mapCount) {
  for (std::size_t b = 0; b < std::min<std::size_t>(mapCount, kMostMaps); ++b) records_[b].Empty();
}

void Settings::EmptyAll() {
  for (MapSettings& record : records_) record.Empty();
}

}  // namespace tilewright
