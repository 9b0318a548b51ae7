#include "window/tab_width.h"

#include <cfenv>
#include <cmath>

namespace tilewright {

std::int16_t TabWidth(double stripWidth, std::int16_t Number) {
  const double exact = stripWidth / Number - 50.0;
  // nearbyint rounds in the current mode, which is to nearest with ties to even by default.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(exact);
  std::fesetround(saved);
  return static_cast<std::int16_t>(rounded);
}

}  // namespace tilewright
