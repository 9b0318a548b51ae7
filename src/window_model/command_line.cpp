#include "window_model/command_line.h"

#include <string_view>
#include <system_error>

#include "messages/display_name.h"

namespace tilewright {
namespace {

constexpr int kUsageError = 2;

CommandLine Answer(int code, std::string text) { return {code, std::move(text), {}}; }

CommandLine UsageError(const std::string& problem) {
  return Answer(kUsageError, "tilewright: " + problem + " (see tilewright --help)");
}

std::string HelpText() {
  return "Usage: tilewright [FILE]\n"
         "Adds or removes tile improvements in a Civilization II savegame or scenario.\n"
         "FILE, when given, is loaded at the start as Browse... would load it.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
  std::vector<std::string_view> files;
  bool optionsEnded = false;
  for (const std::string& given : arguments) {
    const std::string_view argument = given;
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return Answer(0, HelpText());
    } else if (!optionsEnded && argument == "--version") {
      return Answer(0, "tilewright " + version);
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      // Quoted, so that an escape sequence in it never reaches the terminal.
      return UsageError("unknown option " + ShellQuoted(argument));
    } else if (argument.empty()) {
      return UsageError("the file name is empty");
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() > 1) {
    return UsageError("opens one file at a time, but was given " + std::to_string(files.size()));
  }
  CommandLine line;
  if (!files.empty()) {
    // The file dialog hands over absolute paths; a path typed in a shell gets the same form.
    const std::filesystem::path given(std::u8string(files.front().begin(), files.front().end()));
    std::error_code error;
    line.File = std::filesystem::absolute(given, error);
    if (error) line.File = given;
  }
  return line;
}

}  // namespace tilewright
