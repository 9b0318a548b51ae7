#include "display_check.h"

#include <cstdlib>
#include <string_view>

namespace tilewright {
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplayMessage() {
  // An explicit platform choice (offscreen, wayland, ...) is the user's business.
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return std::nullopt;
  return std::string(
      "Tilewright needs a graphical display, and none is available (DISPLAY is not set); "
      "start it from a desktop session or under xvfb-run.");
}

}  // namespace tilewright
