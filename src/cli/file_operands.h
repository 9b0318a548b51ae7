#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tilewright::cli {

// One file a command works on.
struct FileOperand {
  std::string Name;                    // as given, or as a wildcard found it: what is opened
  std::string Shown;                   // how everything the program prints as text names it
  std::optional<std::string> Refusal;  // why nothing is opened: a pattern that matched no file
};

// The files that the FILE operands of a command line name, in their order: each operand, or on
// Windows the files that its wildcards match (cli/platform.h). Each name is turned into the form
// in which it is shown (messages/display_name.h) here, once, and goes to the messages in that form.
std::vector<FileOperand> FileOperands(const std::vector<std::string>& arguments);

}  // namespace tilewright::cli
