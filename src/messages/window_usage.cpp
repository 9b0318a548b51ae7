/*
 * Builds what tilewright prints on its command line without a window: the fixed --help text, the
 * version line, and error lines that wrap a problem in the program's name.
 */
#include "messages/window_usage.h"

namespace tilewright {

std::string_view WindowUsageText() {
  return "Usage: tilewright [FILE]\n"
         "Adds or removes tile improvements in a Civilization II savegame or scenario.\n"
         "FILE, when given, is loaded at the start as Browse... would load it.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit";
}

std::string WindowVersionText(std::string_view version) { return "tilewright " + std::string(version); }

std::string WindowUsageError(std::string_view problem) {
  return "tilewright: " + std::string(problem) + " (see tilewright --help)";
}

// Given 3 names, WindowUsageError of this reads "tilewright: opens one file at a time, but was
// given 3 (see tilewright --help)".
std::string OneFileToOpenProblem(std::size_t given) {
  return "opens one file at a time, but was given " + std::to_string(given);
}

}  // namespace tilewright
