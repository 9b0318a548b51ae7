#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tilewright::testing {

// The rows of the two lists as a user reads them, written out here by hand, once, for every
// test that checks the texts the program shows.

// lstApply's rows for a file of `maps` maps (none for 0): "Transporter" only for more than one.
std::vector<std::string> ApplyRowsShown(std::int16_t maps);
// lstImprove's rows: the eleven terrains, then lstApply's rows again.
std::vector<std::string> ImproveRowsShown(std::int16_t maps);

}  // namespace tilewright::testing
