#include "run_program.h"

#include "support/save_builder.h"
#include "support/started_program.h"

namespace tilewright::testing {
namespace {

// The output as text: Windows programs end their lines with CR LF in text mode.
std::string Contents(const std::string& output) {
  std::string text;
  for (const char c : output) {
    if (c == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
    text += c;
  }
  return text;
}

// The program reads its arguments from the wide command line as UTF-8, so they go in as such.
std::wstring Wide(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

}  // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch) {
  std::vector<std::wstring> wide;
  for (const std::string& argument : arguments) wide.push_back(Wide(argument));
  StartedProgram started(program, wide, scratch);
  ProgramRun run;
  run.Code = started.Wait(INFINITE);
  run.Out = Contents(started.Out());
  run.Err = Contents(started.Err());
  return run;
}

}  // namespace tilewright::testing
