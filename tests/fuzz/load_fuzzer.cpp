// libFuzzer entry: every input goes through the same checks the regression test replays.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "save_input_checks.h"

namespace {

const std::filesystem::path& Scratch() {
  static const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tilewright-fuzz-" + std::to_string(::getpid()) + ".sav");
  return scratch;
}

void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove(Scratch(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(RemoveScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& scratch = Scratch();
  const std::string problem = tilewright::testing::CheckSaveInput({data, size}, scratch);
  if (!problem.empty()) {
    std::fprintf(stderr, "save file check failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
