#pragma once

#include <ostream>
#include <string_view>

#include "cli/file_census.h"

namespace tilewright::cli {

// A file's census as aligned text: a title line, then one column per map and one line per
// terrain and per improvement of the lists the window would show for the file. `shown` is the
// file's name as the program shows it (messages/display_name.h).
void WriteCensusText(std::ostream& out, std::string_view shown, const FileCensus& census);

// The same as one JSON object (indented by two levels, as an element of the top-level array),
// and a file that could not be counted, with the message that says why. `name` is the file's
// name as it was given, which JSON holds whatever its bytes (cli/json_text.h).
void WriteCensusJson(std::ostream& out, std::string_view name, const FileCensus& census);
void WriteRefusalJson(std::ostream& out, std::string_view name, std::string_view message);

}  // namespace tilewright::cli
