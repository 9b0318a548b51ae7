#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tilewright {

// What the command line asks for: a window, perhaps with a file to load, or an answer printed
// at once (help, version, a mistake) and an exit code, which needs no display.
struct CommandLine {
  std::optional<int> ExitCode;  // set when the program answers and ends without a window
  std::string Answer;           // one line or a short usage; to stdout on 0, stderr otherwise
  QString File;                 // absolute path of the file to load at the start, or empty
};

// `tilewright [FILE]`, plus --help and --version.
CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace tilewright
