#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tilewright::testing {

struct ProgramRun {
  int Code = -1;  // the exit code; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs `program` with `arguments` (no shell in between), its output and error output caught in
// files in `scratch`, and waits for it to end. The one platform-specific piece of these tests.
ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch);

}  // namespace tilewright::testing
