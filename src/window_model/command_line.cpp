/*
 * Turns the window program's arguments into one of two results: an answer to print with an exit
 * code, or a window, perhaps with a file to load. Scanning is delegated, and the checks run in a
 * fixed order. Help wins over a problem, a problem over --version, and --version over a count of
 * files.
 */
#include "window_model/command_line.h"

#include <array>
#include <system_error>

#include "arguments/argument_scan.h"
#include "messages/window_usage.h"

namespace tilewright {
namespace {

// The exit code for any command-line mistake; help and version end with 0.
constexpr int kUsageError = 2;

constexpr std::array<OptionSpelling, 1> kOptions = {{{"--version", false}}};

CommandLine Answer(int code, std::string text) { return {code, std::move(text), {}}; }

CommandLine UsageError(std::string_view problem) { return Answer(kUsageError, WindowUsageError(problem)); }

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
  bool versionAsked = false;
  // Called for each option found that is listed in kOptions; an empty optional means that option
  // raised no problem.
  const ScannedArguments scanned = ScanArguments(arguments, kOptions, [&](std::size_t, std::string_view) {
    versionAsked = true;  // the one option
    return std::optional<std::string>();
  });
  if (scanned.HelpAsked) return Answer(0, std::string(WindowUsageText()));
  if (scanned.Problem) return UsageError(*scanned.Problem);
  if (versionAsked) return Answer(0, WindowVersionText(version));
  if (scanned.Files.size() > 1) return UsageError(OneFileToOpenProblem(scanned.Files.size()));
  CommandLine line;
  if (!scanned.Files.empty()) {
    // The file dialog hands over absolute paths; a path typed in a shell gets the same form.
    const std::string& name = scanned.Files.front();
    const std::filesystem::path given(std::u8string(name.begin(), name.end()));
    std::error_code error;
    line.File = std::filesystem::absolute(given, error);
    // When the absolute form cannot be made, the path is kept as given rather than dropping the
    // file.
    if (error) line.File = given;
  }
  return line;
}

}  // namespace tilewright
