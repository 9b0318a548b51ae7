/*
 * Gives access to the four per-map request records by their numbers 1 to 4. Any other number
 * throws std::out_of_range. EmptyAll resets every record.
 */
#include "editing/map_settings.h"

#include <stdexcept>
#include <string>

namespace tilewright {

std::size_t Settings::IndexOf(int number) {
  if (number < 1 || number > kMostMaps) throw std::out_of_range("no settings record " + std::to_string(number));
  return static_cast<std::size_t>(number - 1);
}

MapSettings& Settings::Record(int number) { return records_[IndexOf(number)]; }

const MapSettings& Settings::Record(int number) const { return records_[IndexOf(number)]; }

void Settings::EmptyAll() {
  for (MapSettings& record : records_) record.Empty();
}

}  // namespace tilewright
