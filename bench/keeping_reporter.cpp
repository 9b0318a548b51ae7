/*
 * Records benchmark times by name while printing as the console reporter does. It also runs the
 * chosen benchmarks with defaults for a shared machine placed ahead of the user's own arguments.
 */
#include "keeping_reporter.h"

namespace tilewright::bench {

void KeepingReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Only single iterations and median aggregates are kept, and each overwrites any earlier value
    // under the same name.
    if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      times_[name] = run.GetAdjustedCPUTime();
      wallTimes_[name] = run.GetAdjustedRealTime();
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

double KeepingReporter::Found(const std::map<std::string, double>& times, const std::string& name) {
  const auto found = times.find(name);
  // An unknown name gives 0, which callers such as PrintRatios skip as absent.
  return found == times.end() ? 0.0 : found->second;
}

bool RunOnASharedMachine(int argc, char** argv, KeepingReporter& reporter) {
  // argv[0] must stay first so the library still sees the program's name.
  std::vector<char*> args = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=15";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  char minTime[] = "--benchmark_min_time=0.2";
  for (char* arg : {repetitions, interleave, aggregates, minTime}) args.push_back(arg);
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  // Initialize removes the flags it recognises and lowers count, so anything left over is
  // unrecognised.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return true;
}

}  // namespace tilewright::bench
