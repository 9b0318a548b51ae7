#pragma once

#include <string>
#include <string_view>

namespace tilewright {

// What both programs say of a command line the argument scan cannot read, without the program's
// name: each program puts its own name and pointer to its help around it. `name` is an option
// of the program's own table, so it is printed as it is; an unknown one is quoted, as anything
// the user typed.

std::string UnknownOptionProblem(std::string_view typed);
std::string TakesNoValueProblem(std::string_view name);
std::string NeedsValueProblem(std::string_view name);
// An empty argument, which names no file.
std::string_view EmptyFileNameProblem();

}  // namespace tilewright
