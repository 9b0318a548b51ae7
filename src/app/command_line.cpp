/*
 * Turns the program's arguments into a CommandLine: either an exit code with text to print (help,
 * version, or a usage error with code 2), or the absolute path of at most one file to load.
 * Options are read up to "--", after which every argument is a file name, even one that begins
 * with a hyphen. The first option or problem met ends the scan, so "--help --bogus" gives the help
 * and "--bogus --help" gives the error.
 */
#include "app/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>
#include <vector>

namespace tilewright {
namespace {

// Any mistake on the command line exits with this code, while help and version exit with 0.
constexpr int kUsageError = 2;

CommandLine Answer(int code, std::string text) { return {code, std::move(text), QString()}; }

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

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> files;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return Answer(0, HelpText());
    } else if (!optionsEnded && argument == "--version") {
      return Answer(0, "tilewright " TILEWRIGHT_VERSION);
    } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
      return UsageError("unknown option '" + std::string(argument) + "'");
    } else if (argument.empty()) {
      return UsageError("the file name is empty");
    } else {
      files.push_back(argument);
    }
  }
  if (files.size() > 1) {
    // Example: "a b" collects both names and then fails with a count of 2.
    return UsageError("opens one file at a time, but was given " + std::to_string(files.size()));
  }
  CommandLine line;
  if (!files.empty()) {
    // The file dialog hands over absolute paths; a path typed in a shell gets the same form.
    const QString given = QFile::decodeName(QByteArray(files.front().data(), static_cast<qsizetype>(files.front().size())));
    // A relative path is resolved against the current directory at the moment of parsing.
    line.File = QFileInfo(given).absoluteFilePath();
  }
  return line;
}

}  // namespace tilewright
