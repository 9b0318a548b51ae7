#pragma once

#include <optional>
#include <string>

namespace tilewright {

// A one-line explanation when the program cannot reach any display, before the toolkit tries
// and fails with its own, less helpful message.
std::optional<std::string> MissingDisplayMessage();

// The same explanation for a display that is set but cannot be reached.
std::string UnreachableDisplayMessage();

// Covers the toolkit's start, which ends the program with a multi-line message and an abort
// when it cannot open the display. While it lives, the toolkit's messages are held back; if
// the toolkit gives up, the one line of UnreachableDisplayMessage() is printed instead and the
// program ends with exit code 1. Once the toolkit has started, Release() passes the held
// messages on.
class DisplayStartGuard {
 public:
  DisplayStartGuard();
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

  void Release();
};

}  // namespace tilewright
