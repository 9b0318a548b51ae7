#include "editing/map_settings.h"

#include <stdexcept>

namespace tilewright {

MapSettings& Settings::Record(int number) {
  if (number < 1 || number > kRecords) throw std::out_of_range("no settings record " + std::to_string(number));
  return records_[static_cast<std::size_t>(number - 1)];
}

const MapSettings& Settings::Record(int number) const { return const_cast<Settings*>(this)->Record(number); }

void Settings::EmptyAll() {
  for (MapSettings& record : records_) record.Empty();
}

}  // namespace tilewright
