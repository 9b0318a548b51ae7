#include "support/legend_letters.h"

#include <map>

namespace tilewright::testing {

char LegendLetter(const std::array<std::uint8_t, 3>& rgb) {
  static const std::map<std::array<std::uint8_t, 3>, char> kLetters = {
      {{227, 207, 141}, 'D'},  // Desert
      {{191, 174, 76}, 'P'},   // Plains
      {{104, 171, 61}, 'G'},   // Grassland
      {{29, 99, 40}, 'F'},     // Forest
      {{158, 118, 72}, 'H'},   // Hills
      {{118, 106, 98}, 'M'},   // Mountains
      {{166, 178, 160}, 'T'},  // Tundra
      {{246, 248, 252}, 'L'},  // Glacier
      {{84, 117, 98}, 'S'},    // Swamp
      {{36, 145, 105}, 'J'},   // Jungle
      {{33, 72, 158}, 'O'},    // Ocean
      {{64, 64, 64}, '?'},     // a terrain value of 11 to 15
      {{224, 32, 32}, 'C'},    // City Present
      {{255, 0, 255}, 'X'},    // a tile the request would change
      {{0, 0, 0}, '.'},        // outside the map
  };
  const auto found = kLetters.find(rgb);
  return found == kLetters.end() ? '!' : found->second;
}

}  // namespace tilewright::testing
