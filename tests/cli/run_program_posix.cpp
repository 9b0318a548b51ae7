/*
 * Starts the program directly with posix_spawn, its standard output and error output sent to two
 * files in the scratch folder. It then waits for the program to end and reads both files back into
 * a ProgramRun.
 */
#include "run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <stdexcept>

#include "support/save_builder.h"

// Passed to posix_spawn so that the child inherits the test's own environment.
extern char** environ;

namespace tilewright::testing {
namespace {

std::string Contents(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch) {
  const auto outPath = scratch / "stdout.txt";
  const auto errPath = scratch / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 are opened in the child only; O_TRUNC clears what an earlier run left in
  // the same scratch folder.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // `words` owns the strings, so these pointers stay valid through the spawn; exec-style argv must
  // end with nullptr.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program.string());
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::runtime_error("lost " + program.string());

  ProgramRun run;
  // A child ended by a signal has no exit status, so the code becomes -1.
  run.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read only after waitpid, so the output files are complete.
  run.Out = Contents(outPath);
  run.Err = Contents(errPath);
  return run;
}

}  // namespace tilewright::testing
