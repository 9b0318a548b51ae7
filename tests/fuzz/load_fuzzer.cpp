// libFuzzer entry: every input goes through the same checks the regression test replays. The
// file lives in memory, so nothing is left on disk and each input costs no system call.
#include <cstdio>
#include <cstdlib>

#include "save_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = tilewright::testing::CheckSaveInput({data, size});
  if (!problem.empty()) {
    std::fprintf(stderr, "save file check failed: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
