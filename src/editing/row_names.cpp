/*
 * Looks a typed name up among every row text of a list, comparing both sides character by
 * character after folding them. The lowest row that matches is returned.
 */
#include "editing/row_names.h"

namespace tilewright {
namespace {

char Folded(char c) {
  // Both sides are folded, so a hyphen in either one reads as a space; only ASCII letters change
  // case.
  if (c == '-') return ' ';
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

bool SameName(std::string_view typed, const std::string& text) {
  if (typed.size() != text.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (Folded(typed[i]) != Folded(text[i])) return false;
  }
  return true;
}

std::optional<int> RowNamed(std::string_view name, const std::vector<std::string>& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (SameName(name, rows[row])) return static_cast<int>(row);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ApplyRowNamed(std::string_view name) { return RowNamed(name, AllApplyRows()); }

std::optional<int> ImproveRowNamed(std::string_view name) { return RowNamed(name, AllImproveRows()); }

}  // namespace tilewright
