#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilewright {

// One option of a program's table, as the scan reads it: its name as typed ("--map", "-o") and
// whether a value follows it ("--map 2" or "--map=2").
struct OptionSpelling {
  std::string_view Name;
  bool TakesValue = false;
};

// A command line as both programs read it, in the GNU style: options anywhere among the files,
// "--" before files whose names begin with a hyphen, and "-h" or "--help" anywhere before it.
struct ScannedArguments {
  std::vector<std::string> Files;      // in the order given
  bool HelpAsked = false;              // wins over any problem: the help says what was wrong
  std::optional<std::string> Problem;  // the first thing wrong, worded; nothing when all was read
};

// Hands one option found to the program: the row of the table it matched and its value (empty
// for an option that takes none). Gives what is wrong with the value, worded, or nothing.
using TakeOption = std::function<std::optional<std::string>(std::size_t row, std::string_view value)>;

// Reads `arguments` (those after the program's name) against the program's table of options.
// Each option is taken in the order given until the first problem; after it, the rest is read
// only for a help asked for. No file has the empty name, and no value is blank.
ScannedArguments ScanArguments(const std::vector<std::string>& arguments, std::span<const OptionSpelling> options,
                               const TakeOption& take);

}  // namespace tilewright
