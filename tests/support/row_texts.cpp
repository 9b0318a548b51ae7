/*
 * Builds, by hand, the row texts the two lists should show for a file with a given number of maps.
 */
#include "support/row_texts.h"

namespace tilewright::testing {

std::vector<std::string> ApplyRowsShown(std::int16_t maps) {
  if (maps <= 0) return {};
  std::vector<std::string> rows = {"Unit Present", "City Present", "Irrigation", "Mining",   "Road",
                                   "Railroad",     "Fortress",     "Pollution",  "Farmland", "Airbase"};
  if (maps > 1) rows.emplace_back("Transporter");
  return rows;
}

std::vector<std::string> ImproveRowsShown(std::int16_t maps) {
  if (maps <= 0) return {};
  std::vector<std::string> rows = {"Desert", "Plains",  "Grassland", "Forest", "Hills", "Mountains",
                                   "Tundra", "Glacier", "Swamp",     "Jungle", "Ocean"};
  // The apply rows follow the eleven terrains, so one map gives 21 rows and more than one gives
  // 22.
  for (std::string& row : ApplyRowsShown(maps)) rows.push_back(std::move(row));
  return rows;
}

}  // namespace tilewright::testing
