#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tilewright {

// The selection of a list as text: the selected row numbers in ascending order, joined by ".",
// e.g. "2.5.13"; the empty text when nothing is selected.
std::string BuildIndexList(int rowCount, const std::function<bool(int row)>& isSelected);

// The row numbers of an IndexList, in the order written. The empty text gives none. An entry
// that is not a plain decimal number (never written by BuildIndexList) is skipped.
std::vector<int> ReadIndexList(std::string_view text);

}  // namespace tilewright
