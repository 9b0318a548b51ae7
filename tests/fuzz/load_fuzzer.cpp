// libFuzzer entry: every input goes through the same checks the regression test replays.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "save_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tilewright-fuzz-" + std::to_string(::getpid()) + ".sav");
  const std::string problem = tilewright::testing::CheckSaveInput({data, size}, scratch);
  if (!problem.empty()) {
    std::fprintf(stderr, "save file check failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
