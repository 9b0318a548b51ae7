/*
 * Walks a program's arguments once, sorting them into file names and options. Options are matched
 * by exact name against the caller's table, and each accepted option's row index and value go to
 * the caller's callback. Only the first problem is kept. After it, options are still parsed, so
 * that a later help is seen, but the callback is not called again. Help names are recognised even
 * when they are not in the table.
 */
#include "arguments/argument_scan.h"

#include <algorithm>

#include "messages/argument_problems.h"

namespace tilewright {
namespace {

bool IsHelp(std::string_view name) { return name == "--help" || name == "-h"; }

// Empty, or spaces and tabs only: a slip, never a name or a list.
bool IsBlank(std::string_view value) { return value.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

ScannedArguments ScanArguments(const std::vector<std::string>& arguments, std::span<const OptionSpelling> options,
                               const TakeOption& take) {
  ScannedArguments scanned;
  const auto note = [&scanned](std::optional<std::string> problem) {
    if (!scanned.Problem) scanned.Problem = std::move(problem);
  };
  bool onlyFiles = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    // A lone "-" is a name too.
    if (onlyFiles || argument.size() < 2 || argument.front() != '-') {
      // The empty name is noted as a problem but still kept among the files.
      if (argument.empty()) note(std::string(EmptyFileNameProblem()));
      scanned.Files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      onlyFiles = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const auto option =
        std::find_if(options.begin(), options.end(), [name](const OptionSpelling& row) { return row.Name == name; });
    // For a help name, option may be end(); every use of it below is guarded by IsHelp, so it is
    // never dereferenced then.
    if (!IsHelp(name) && option == options.end()) {
      note(UnknownOptionProblem(name));
      continue;
    }
    const bool takesValue = !IsHelp(name) && option->TakesValue;
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!takesValue) {
        note(TakesNoValueProblem(name));
        continue;
      }
      value = argument.substr(equals + 1);
    } else if (takesValue) {
      if (at + 1 == arguments.size()) {
        note(NeedsValueProblem(name));
        continue;
      }
      // The next argument is taken as the value even when it begins with a hyphen, so "--map -1"
      // gives the value "-1".
      value = arguments[++at];
    }
    if (IsHelp(name)) {
      scanned.HelpAsked = true;
    } else if (takesValue && IsBlank(value)) {
      note(NeedsValueProblem(name));
    } else if (!scanned.Problem) {
      // The row passed is the option's index in the caller's table, which the caller uses to find
      // its handler.
      note(take(static_cast<std::size_t>(option - options.begin()), value));
    }
  }
  return scanned;
}

}  // namespace tilewright
