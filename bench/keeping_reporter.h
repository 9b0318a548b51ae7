#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tilewright::bench {

// Prints as usual and keeps each benchmark's median processor time (or its only one) for the
// ratios, and its median wall time, by the benchmark's name ("BM_Load/4096" with an argument).
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  double Time(const std::string& name) const { return Found(times_, name); }
  double Time(const std::string& name, std::size_t size) const { return Time(name + "/" + std::to_string(size)); }
  double WallTime(const std::string& name) const { return Found(wallTimes_, name); }

 private:
  static double Found(const std::map<std::string, double>& times, const std::string& name);

  std::map<std::string, double> times_;
  std::map<std::string, double> wallTimes_;
};

// Runs the benchmarks the command line picks, with defaults for a noisy, shared machine (15
// repetitions interleaved at random, their aggregates only); any of them can be given again on
// the command line, where the later one counts. False, after saying so, for an argument that is
// not Google Benchmark's.
bool RunOnASharedMachine(int argc, char** argv, KeepingReporter& reporter);

}  // namespace tilewright::bench
