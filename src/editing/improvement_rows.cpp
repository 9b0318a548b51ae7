#include "editing/improvement_rows.h"

#include <array>

namespace tilewright {
namespace {

struct ApplyRow {
  const char* Text;
  std::uint8_t Bits;
};

constexpr std::array<ApplyRow, 11> kApplyRows = {{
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

constexpr std::array<const char*, kTerrainRows> kTerrainNames = {
    "Desert", "Plains", "Grassland", "Forest", "Hills", "Mountains",
    "Tundra", "Glacier", "Swamp", "Jungle", "Ocean",
};

}  // namespace

std::uint8_t ApplyRowBits(int row) {
  if (row < 0 || row >= static_cast<int>(kApplyRows.size())) return 0;
  return kApplyRows[static_cast<std::size_t>(row)].Bits;
}

std::vector<std::string> ApplyRowTexts(std::int16_t Number) {
  std::vector<std::string> rows;
  if (Number <= 0) return rows;
  const int count = Number > 1 ? kTransporterApplyRow + 1 : kTransporterApplyRow;
  for (int row = 0; row < count; ++row) rows.emplace_back(kApplyRows[static_cast<std::size_t>(row)].Text);
  return rows;
}

std::vector<std::string> ImproveRowTexts(std::int16_t Number) {
  std::vector<std::string> rows;
  if (Number <= 0) return rows;
  rows.assign(kTerrainNames.begin(), kTerrainNames.end());
  for (std::string& text : ApplyRowTexts(Number)) rows.push_back(std::move(text));
  return rows;
}

}  // namespace tilewright
