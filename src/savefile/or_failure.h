#pragma once

#include <utility>
#include <variant>

#include "savefile/failure.h"

namespace tilewright {

// What an operation got, or the one failure that kept it from getting it: never both, never
// neither.
template <class T>
class OrFailure {
 public:
  OrFailure(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  OrFailure(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool Succeeded() const { return state_.index() == 0; }
  // What it got; only when it succeeded.
  T& Value() { return std::get<0>(state_); }
  const T& Value() const { return std::get<0>(state_); }
  // Why it failed; null when it succeeded.
  const Failure* Problem() const { return std::get_if<1>(&state_); }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace tilewright
