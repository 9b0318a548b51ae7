/*
 * Words for command lines the argument scan cannot read; only the unknown option is shell-quoted,
 * being typed text.
 */
#include "messages/argument_problems.h"

#include "messages/display_name.h"

namespace tilewright {

std::string UnknownOptionProblem(std::string_view typed) { return "unknown option " + ShellQuoted(typed); }

std::string TakesNoValueProblem(std::string_view name) { return "'" + std::string(name) + "' takes no value"; }

std::string NeedsValueProblem(std::string_view name) { return "'" + std::string(name) + "' needs a value"; }

std::string_view EmptyFileNameProblem() { return "a FILE name is empty"; }

}  // namespace tilewright
