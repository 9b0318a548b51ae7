#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/improvement_rows.h"

namespace tilewright {

// Finds a row of the lists by its text as a user types it on a command line: in any case, and
// with a hyphen where the text has a space ("unit-present" for "Unit Present"). Every row is
// looked at (AllApplyRows, AllImproveRows), "Transporter" included, though a file of one map is
// not offered it.
std::optional<int> ApplyRowNamed(std::string_view name);
std::optional<int> ImproveRowNamed(std::string_view name);

}  // namespace tilewright
