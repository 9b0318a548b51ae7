/*
 * Holds the text and improvement bits of each lstApply row in one table and builds the row texts a
 * file is offered. lstImprove rows are the eleven terrain names followed by the same lstApply
 * texts, so lstImprove row 11 + r always repeats lstApply row r.
 */
#include "editing/improvement_rows.h"

#include <array>

namespace tilewright {
namespace {

struct ApplyRow {
  const char* Text;
  std::uint8_t Bits;
};

// Rows 0 to 7 each stand for one bit; rows 8 to 10 combine two, e.g. Farmland 0x0C = Irrigation
// 0x04 | Mining 0x08.
constexpr std::array<ApplyRow, kApplyRowCount> kApplyRowTable = {{
    {"Unit Present", 0x01},
    {"City Present", 0x02},
    {"Irrigation", 0x04},
    {"Mining", 0x08},
    {"Road", 0x10},
    {"Railroad", 0x20},
    {"Fortress", 0x40},
    {"Pollution", 0x80},
    {"Farmland", 0x0C},
    {"Airbase", 0x42},
    {"Transporter", 0x82},
}};
static_assert(kApplyRowTable.size() == kTransporterApplyRow + 1, "Transporter is the last row");

constexpr std::array<const char*, kTerrainRows> kTerrainNames = {
    "Desert", "Plains", "Grassland", "Forest", "Hills", "Mountains",
    "Tundra", "Glacier", "Swamp", "Jungle", "Ocean",
};

// The texts of the first `count` lstApply rows.
std::vector<std::string> FirstApplyRows(int count) {
  std::vector<std::string> rows;
  // Callers here pass only kApplyRowCount or kTransporterApplyRow, so row stays inside the table.
  for (int row = 0; row < count; ++row) rows.emplace_back(kApplyRowTable[static_cast<std::size_t>(row)].Text);
  return rows;
}

std::vector<std::string> ImproveRowsWith(const std::vector<std::string>& applyRows) {
  std::vector<std::string> rows(kTerrainNames.begin(), kTerrainNames.end());
  rows.insert(rows.end(), applyRows.begin(), applyRows.end());
  return rows;
}

}  // namespace

std::uint8_t ApplyRowBits(int row) {
  if (row < 0 || row >= kApplyRowCount) return 0;
  return kApplyRowTable[static_cast<std::size_t>(row)].Bits;
}

std::vector<std::string> ApplyRowTexts(std::int16_t mapCount) {
  if (mapCount <= 0) return {};
  // A single map gets the first 10 rows, leaving Transporter out; two or more maps get all 11.
  return FirstApplyRows(mapCount > 1 ? kApplyRowCount : kTransporterApplyRow);
}

std::vector<std::string> ImproveRowTexts(std::int16_t mapCount) {
  if (mapCount <= 0) return {};
  return ImproveRowsWith(ApplyRowTexts(mapCount));
}

std::vector<std::string> AllApplyRows() { return FirstApplyRows(kApplyRowCount); }

std::vector<std::string> AllImproveRows() { return ImproveRowsWith(AllApplyRows()); }

}  // namespace tilewright
