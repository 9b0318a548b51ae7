#pragma once

#include <array>
#include <cstdint>

namespace tilewright::testing {

// One letter a colour of the pictures, each colour's red, green and blue written out here by
// hand, so that rows of pixels can be compared as rows of letters:
//   D Desert, P Plains, G Grassland, F Forest, H Hills, M Mountains, T Tundra, L Glacier,
//   S Swamp, J Jungle, O Ocean, ? a terrain value of 11 to 15, C City Present,
//   X a tile the request would change, . outside the map.
// '!' for a colour that is none of them.
char LegendLetter(const std::array<std::uint8_t, 3>& rgb);

}  // namespace tilewright::testing
