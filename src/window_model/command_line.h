#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tilewright {

// What the window program's command line asks for: a window, perhaps with a file to load, or an
// answer printed at once (help, version, a mistake) and an exit code, which needs no display.
struct CommandLine {
  std::optional<int> ExitCode;  // set when the program answers and ends without a window
  std::string Answer;           // one line or a short usage; to stdout on 0, stderr otherwise
  std::filesystem::path File;   // absolute path of the file to load at the start, or empty
};

// `tilewright [FILE]`, plus --help and --version. `arguments` follow the program's name, in the
// encoding of file names: UTF-8 on Windows, the bytes as given elsewhere.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version);

}  // namespace tilewright
