#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "savefile/save_file.h"

namespace tilewright::cli {

// Why the request cannot be carried out as asked on the loaded file `name`, if it cannot; then
// nothing of it is carried out. A row the file's lists do not offer, a map the file does not hold
// and a map beyond the fourth are refused, as the window would not offer them; so is an area with
// a corner outside the map, or on a file whose map header does not give the map's shape.
std::optional<std::string> Refusal(const EditRequest& request, std::string_view name, const SaveFile& save);

// Why maps asked for cannot be looked at: the first one the file does not hold, if any.
std::optional<std::string> MissingMap(const std::set<int>& asked, std::string_view name, std::size_t maps);

// The maps the request is carried out on, numbered from 1: those asked for, or every map up to
// the fourth.
std::vector<int> MapsAskedFor(const EditRequest& request, std::size_t maps);

}  // namespace tilewright::cli
