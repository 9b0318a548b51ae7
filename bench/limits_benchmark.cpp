// The cost of limits of where a request lands: the whole edit (load, Apply on every tile,
// write-back) of the largest legal file (version 50, four maps of 32767 tiles) with every kind of
// limit at once, against the same edit without limits, measured in the same run; and, to see where
// the difference goes, Apply alone and tilewright-cli's dry run, with and without. Repetitions are
// interleaved at random and compared by the medians of the processor time of the benchmark's
// thread, as in the edit benchmark.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bench_files.h"
#include "keeping_reporter.h"
#include "cli/edit_command.h"
#include "editing/apply.h"

namespace tilewright::bench {
namespace {

// Road on every terrain: every tile is of the kinds, so the limits alone decide.
constexpr std::initializer_list<int> kEveryTerrain = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Every limit at once, each keeping part of the map: a rectangle across the map's edge (the maps
// are 151 tiles wide and 217 high, x from 0 to 301), half the civilizations and no one, half the
// landmass numbers, no river.
TileLimits EveryLimit() {
  TileLimits limits;
  limits.Area = MapArea{{250, 10}, {120, 200}};
  limits.Owners = {0, 1, 2, 3, kNoOwner};
  for (int landmass = 0; landmass < 128; ++landmass) limits.Landmasses.push_back(landmass);
  limits.River = false;
  return limits;
}

std::vector<Request> Requests(AddOrRemove choice, bool limited) {
  return std::vector<Request>(kMostMaps, Request{choice, {4}, kEveryTerrain, limited ? EveryLimit() : TileLimits{}});
}

AddOrRemove Other(AddOrRemove choice) { return choice == AddOrRemove::Add ? AddOrRemove::Remove : AddOrRemove::Add; }

void Load(SaveFile& save) {
  if (!save.OpenSave(FileOfSize(kLargest).Path).IsLoaded()) std::abort();
}

// As the edit benchmark's whole edit: one SaveFile for the whole run, each load replacing the
// file held.
void WholeEdit(benchmark::State& state, bool limited) {
  SaveFile save;
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    Load(save);
    ApplyToMaps(save, Requests(choice, limited));
    if (!save.WriteMaps().Succeeded()) std::abort();
    choice = Other(choice);
  }
}
void BM_WholeEdit(benchmark::State& state) { WholeEdit(state, false); }
void BM_WholeEditWithLimits(benchmark::State& state) { WholeEdit(state, true); }

void Apply(benchmark::State& state, bool limited) {
  SaveFile save;
  Load(save);
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    ApplyToMaps(save, Requests(choice, limited));
    choice = Other(choice);
    benchmark::ClobberMemory();
  }
}
void BM_Apply(benchmark::State& state) { Apply(state, false); }
void BM_ApplyWithLimits(benchmark::State& state) { Apply(state, true); }

void DryRun(benchmark::State& state, bool limited) {
  std::vector<std::string> args = {FileOfSize(kLargest).Path.string(), "--add", "road", "--on",
                                   "desert,plains,grassland,forest,hills,mountains,tundra,glacier,swamp,jungle,ocean",
                                   "--dry-run"};
  if (limited) {
    std::string landmasses;
    for (int landmass = 0; landmass < 128; ++landmass) {
      landmasses += (landmass > 0 ? "," : "") + std::to_string(landmass);
    }
    args.insert(args.end(), {"--area", "250,10,120,200", "--owner", "0,1,2,3,none", "--landmass", landmasses,
                             "--no-river"});
  }
  const std::shared_ptr<FileOpener> files = DiskFileOpener();
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (cli::RunEdit(args, out, err, files) != 0) std::abort();
    benchmark::DoNotOptimize(out.str().size());
  }
}
void BM_CliEditDryRun(benchmark::State& state) { DryRun(state, false); }
void BM_CliEditDryRunWithLimits(benchmark::State& state) { DryRun(state, true); }

constexpr auto kUnit = benchmark::kMicrosecond;
BENCHMARK(BM_WholeEdit)->Unit(kUnit);
BENCHMARK(BM_WholeEditWithLimits)->Unit(kUnit);
BENCHMARK(BM_Apply)->Unit(kUnit);
BENCHMARK(BM_ApplyWithLimits)->Unit(kUnit);
BENCHMARK(BM_CliEditDryRun)->Unit(kUnit);
BENCHMARK(BM_CliEditDryRunWithLimits)->Unit(kUnit);

void PrintRatios(const KeepingReporter& times) {
  const std::string largest = FileOfSize(kLargest).Name;
  const struct {
    const char* Without;
    const char* What;
    const char* Target;
  } pairs[] = {
      {"BM_WholeEdit", "Whole edit", " (target: 1.10 or less)"},
      {"BM_Apply", "Apply alone", ""},
      {"BM_CliEditDryRun", "tilewright-cli edit --dry-run", ""},
  };
  for (const auto& pair : pairs) {
    const double without = times.Time(pair.Without);
    const double with = times.Time(std::string(pair.Without) + "WithLimits");
    if (without <= 0 || with <= 0) continue;
    std::printf("%s with every limit / without, %s: %.2f%s\n", pair.What, largest.c_str(), with / without,
                pair.Target);
  }
}

}  // namespace
}  // namespace tilewright::bench

int main(int argc, char** argv) {
  using namespace tilewright::bench;
  KeepingReporter reporter;
  if (!RunOnASharedMachine(argc, argv, reporter)) return 1;
  PrintRatios(reporter);
  benchmark::Shutdown();
  return 0;
}
