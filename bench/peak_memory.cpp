#include "peak_memory.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "savefile/save_file.h"

extern char** environ;

namespace tilewright::bench {
namespace {

// The peak resident memory of this process's own address space, in KiB. Unlike the children's
// figure of getrusage or wait4, it does not start from the memory of the process that started
// this one.
long PeakOfThisProcess() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Runs this program again as a probe and returns what it prints: its peak memory in KiB; -1
// when the probe could not run or failed. No shell comes between, so no path needs quoting.
std::int64_t RunProbe(const char* self, const char* mode, const std::filesystem::path& path) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string file = path.string();
  char* const argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(file.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, self, &actions, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  long long kib = -1;
  if (std::FILE* out = ::fdopen(pipeEnds[0], "r")) {
    if (spawned != 0 || std::fscanf(out, "%lld", &kib) != 1) kib = -1;
    std::fclose(out);
  } else {
    ::close(pipeEnds[0]);
  }
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return kib;
}

}  // namespace

int PeakMemoryProbe(bool load, const std::filesystem::path& path) {
  SaveFile save;
  if (load && !save.OpenSave(path).IsLoaded()) return 1;
  std::printf("%ld\n", PeakOfThisProcess());
  return 0;
}

std::int64_t PeakMemoryOfLoad(const char* self, const std::filesystem::path& path) {
  const std::int64_t empty = RunProbe(self, "--peak-memory=empty", path);
  const std::int64_t loaded = RunProbe(self, "--peak-memory=load", path);
  if (empty < 0 || loaded < 0) return -1;
  return loaded - empty;
}

}  // namespace tilewright::bench
