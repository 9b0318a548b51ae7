#pragma once

#include <cstdint>
#include <optional>

#include "savefile/or_failure.h"

namespace tilewright {

// How a load ended: Loaded with the number of maps, or the one failure that stopped it (a file
// that is no save file, of an unknown version, or that could not be loaded).
class LoadOutcome : public OrFailure<std::int16_t> {
 public:
  using OrFailure::OrFailure;
  static LoadOutcome Loaded(std::int16_t mapCount) { return LoadOutcome(mapCount); }
  static LoadOutcome Failed(Failure problem) { return LoadOutcome(std::move(problem)); }

  bool IsLoaded() const { return Succeeded(); }
  // The number of maps of a Loaded outcome; nothing for a failure.
  std::optional<std::int16_t> MapCount() const {
    if (!IsLoaded()) return std::nullopt;
    return Value();
  }
};

}  // namespace tilewright
