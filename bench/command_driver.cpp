// Times tilewright-cli as a user meets it: each command started as a program of its own, with
// everything a start costs (loading the program and its libraries, the C++ runtime), on the
// largest map the format allows. Runs `info` and two `picture`s on the same files in turn, RUNS
// times (default 61) after one untimed round, and prints the medians of each command's processor
// time (user and system, as the system counts it for the ended child) and the ratios against
// `info`. Processor time, not wall time: on a shared machine wall time mostly measures how long
// other programs kept the command waiting. Used by scripts/bench.sh.
// Usage: command_driver TILEWRIGHT-CLI [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_files.h"

extern char** environ;

namespace tilewright::bench {
namespace {

struct Command {
  std::string Label;
  std::vector<std::string> Arguments;  // the program first
  std::vector<double> Milliseconds;    // processor time of each timed run
};

double MillisecondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// Runs the command to its end, its printed output discarded; its processor time in
// milliseconds, or a negative number when it could not run or failed.
double Run(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command.Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return MillisecondsOf(usage.ru_utime) + MillisecondsOf(usage.ru_stime);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace
}  // namespace tilewright::bench

int main(int argc, char** argv) {
  using namespace tilewright::bench;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s TILEWRIGHT-CLI [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc == 3 ? std::atoi(argv[2]) : 61;
  if (runs < 1) {
    std::fprintf(stderr, "RUNS must be a whole number from 1\n");
    return 2;
  }
  const std::string program = argv[1];
  const BenchFile& largest = FileOfSize(kLargest);
  const BenchFile& realLooking = RealLookingFile();
  // A census does the same work whatever the tiles hold, so info on the first file is the
  // yardstick for both pictures.
  std::vector<Command> commands = {
      {"tilewright-cli info", {program, "info", largest.Path.string()}, {}},
      {"tilewright-cli picture --scale 4",
       {program, "picture", largest.Path.string(), "--scale", "4", "-o", ScratchPath("picture.png").string()},
       {}},
      {"tilewright-cli picture --scale 4, a real-looking world",
       {program, "picture", realLooking.Path.string(), "--scale", "4", "-o",
        ScratchPath("real-looking.png").string()},
       {}},
  };
  for (int round = 0; round <= runs; ++round) {
    for (Command& command : commands) {
      const double milliseconds = Run(command);
      if (milliseconds < 0) {
        std::fprintf(stderr, "%s failed\n", command.Label.c_str());
        return 1;
      }
      // The first round fills the page cache and the processor's caches, and is not counted.
      if (round > 0) command.Milliseconds.push_back(milliseconds);
    }
  }

  std::printf("\nWhole commands, each run as a program, on %s; medians of processor time of %d runs each, taken "
              "in turn:\n",
              largest.Name.c_str(), runs);
  for (const Command& command : commands) {
    std::printf("  %-56s %6.2f ms\n", command.Label.c_str(), Median(command.Milliseconds));
  }
  const double info = Median(commands[0].Milliseconds);
  std::printf("tilewright-cli picture --scale 4 / tilewright-cli info, whole commands: %.2f (goal: 3 or less)\n",
              Median(commands[1].Milliseconds) / info);
  std::printf("The same picture of a real-looking world / tilewright-cli info, whole commands: %.2f\n",
              Median(commands[2].Milliseconds) / info);
  return 0;
}
