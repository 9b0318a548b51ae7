#pragma once

#include <cstdint>

namespace tilewright {

// The fixed width of each of `Number` map tabs on a strip `stripWidth` units wide: the strip
// shared out, less 50 units a tab, rounded to the nearest whole unit with halves to even.
std::int16_t TabWidth(double stripWidth, std::int16_t Number);

}  // namespace tilewright
