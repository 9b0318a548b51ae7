/*
 * Converts a list's selection to the dot-joined row text that a request record stores, and reads
 * that text back.
 */
#include "editing/index_list.h"

#include <charconv>

namespace tilewright {

std::string BuildIndexList(int rowCount, const std::function<bool(int row)>& isSelected) {
  std::string text;
  for (int row = 0; row < rowCount; ++row) {
    if (!isSelected(row)) continue;
    if (!text.empty()) text += '.';
    text += std::to_string(row);
  }
  return text;
}

std::vector<int> ReadIndexList(std::string_view text) {
  std::vector<int> rows;
  while (!text.empty()) {
    const std::size_t dot = text.find('.');
    const std::string_view entry = text.substr(0, dot);
    int row = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), row);
    // These entries are dropped: empty ones (as in "2..5"), ones with other characters, values too
    // large for int, and negative values. So "3.x.7" gives 3 and 7.
    if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty() && row >= 0) {
      rows.push_back(row);
    }
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return rows;
}

}  // namespace tilewright
