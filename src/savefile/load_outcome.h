#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "savefile/failure.h"

namespace tilewright {

// How a load ended: Loaded with the number of maps, NotValid, UnknownVersion, or LoadFailed with
// the failure. Each outcome carries only what is true of it.
class LoadOutcome {
 public:
  enum class Kind { Loaded, NotValid, UnknownVersion, LoadFailed };

  static LoadOutcome Loaded(std::int16_t mapCount) { return LoadOutcome(LoadedMaps{mapCount}); }
  static LoadOutcome NotValid() { return LoadOutcome(Kind::NotValid); }
  static LoadOutcome UnknownVersion() { return LoadOutcome(Kind::UnknownVersion); }
  static LoadOutcome Failed(Failure problem) { return LoadOutcome(std::move(problem)); }

  Kind Result() const;
  bool IsLoaded() const { return std::holds_alternative<LoadedMaps>(state_); }
  // The number of maps of a Loaded outcome; nothing for any other.
  std::optional<std::int16_t> MapCount() const;
  // The failure of a LoadFailed outcome; nothing for any other.
  const Failure* Problem() const { return std::get_if<Failure>(&state_); }

 private:
  struct LoadedMaps {
    std::int16_t Count;
  };
  explicit LoadOutcome(std::variant<LoadedMaps, Kind, Failure> state) : state_(std::move(state)) {}

  std::variant<LoadedMaps, Kind, Failure> state_;
};

inline LoadOutcome::Kind LoadOutcome::Result() const {
  if (IsLoaded()) return Kind::Loaded;
  if (const Kind* refused = std::get_if<Kind>(&state_)) return *refused;
  return Kind::LoadFailed;
}

inline std::optional<std::int16_t> LoadOutcome::MapCount() const {
  if (const LoadedMaps* loaded = std::get_if<LoadedMaps>(&state_)) return loaded->Count;
  return std::nullopt;
}

}  // namespace tilewright
