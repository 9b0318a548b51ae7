#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tilewright {

// The rows of the two lists. A row is known everywhere by its number alone: lstApply row r
// names improvement bits, lstImprove rows 0 to 10 name terrains and row 11 + r repeats
// lstApply row r.
inline constexpr int kTerrainRows = 11;
inline constexpr int kFirstImprovementFilterRow = kTerrainRows;
inline constexpr int kTransporterApplyRow = 10;
// The number of lstApply rows there are, Transporter included.
inline constexpr int kApplyRowCount = kTransporterApplyRow + 1;

// The bits of Improvements that lstApply row `row` stands for; 0 for a row that does not exist.
std::uint8_t ApplyRowBits(int row);

// The texts of the rows of lstApply and of lstImprove for a file of `mapCount` maps (0: no file).
// "Transporter" is offered only for files of more than one map.
std::vector<std::string> ApplyRowTexts(std::int16_t mapCount);
std::vector<std::string> ImproveRowTexts(std::int16_t mapCount);

// The texts of every row of each list, as a file of several maps is offered them.
std::vector<std::string> AllApplyRows();
std::vector<std::string> AllImproveRows();

}  // namespace tilewright
