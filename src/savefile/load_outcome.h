#pragma once

#include <cstdint>

#include "savefile/failure.h"

namespace tilewright {

// How a load ended.
struct LoadOutcome {
  enum class Kind { Loaded, NotValid, UnknownVersion, LoadFailed };

  Kind Result = Kind::LoadFailed;
  std::int16_t MapCount = 0;  // the number of maps, when Loaded
  Failure Problem;            // the failure, when LoadFailed

  static LoadOutcome Loaded(std::int16_t mapCount) { return {Kind::Loaded, mapCount, {}}; }
  static LoadOutcome NotValid() { return {Kind::NotValid, 0, {}}; }
  static LoadOutcome UnknownVersion() { return {Kind::UnknownVersion, 0, {}}; }
  static LoadOutcome Failed(Failure problem) { return {Kind::LoadFailed, 0, std::move(problem)}; }
};

}  // namespace tilewright
