#pragma once

#include <string>
#include <vector>

namespace tilewright::cli {

// One file a command works on.
struct FileOperand {
  std::string Name;   // as given: what is opened
  std::string Shown;  // how everything the program prints as text names it
};

// The files that the FILE operands of a command line name, in their order. Each name is turned
// into the form in which it is shown (cli/display_name.h) here, once, and goes to the messages
// in that form.
std::vector<FileOperand> FileOperands(const std::vector<std::string>& arguments);

}  // namespace tilewright::cli
