// The cost of an edit on the largest legal file (version 50, four maps of 32767 tiles), against
// plain reads and writes of the same byte ranges measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "editing/apply.h"
#include "peak_memory.h"
#include "raw_io_baseline.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"

namespace tilewright::bench {
namespace {

constexpr std::int16_t kTiles = 32767;
constexpr std::int16_t kExtraMaps = 3;
constexpr std::int64_t kMapDataBytes = 4 * 13 * std::int64_t{kTiles};

std::filesystem::path& BenchFile() {
  static testing::TempDir dir;
  static std::filesystem::path path = [] {
    testing::BuiltSave built = testing::BuildSave(
        {.Version = 50, .Count = 203, .TileCount = kTiles, .ExtraMaps = kExtraMaps, .BytesAfter = 4096});
    // Terrains 0 to 10 only, so a filter of every terrain picks every tile.
    for (std::int64_t map = 0; map <= kExtraMaps; ++map) {
      for (std::int64_t tile = 0; tile < kTiles; ++tile) {
        std::uint8_t& terrain = built.Bytes[built.TileOffset(map, tile)];
        terrain = static_cast<std::uint8_t>((terrain & 0xF0) | (tile % 11));
      }
    }
    const auto file = dir / "largest.sav";
    testing::WriteBytes(file, built.Bytes);
    return file;
  }();
  return path;
}

Settings EveryTileRequest() {
  Settings settings;
  for (int record = 1; record <= kMostMaps; ++record) {
    settings.Record(record) = {AddOrRemove::Add, "4", "0.1.2.3.4.5.6.7.8.9.10"};
  }
  return settings;
}

void Load(SaveFile& save) {
  if (save.OpenSave(BenchFile()).Result != LoadOutcome::Kind::Loaded) std::abort();
}

void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    SaveFile save;
    Load(save);
    benchmark::DoNotOptimize(save.MapCount());
  }
}

void BM_ApplyEveryTile(benchmark::State& state) {
  SaveFile save;
  Load(save);
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    Settings settings = EveryTileRequest();
    ApplyToMaps(save, settings, choice);
    choice = choice == AddOrRemove::Add ? AddOrRemove::Remove : AddOrRemove::Add;
    benchmark::ClobberMemory();
  }
}

void BM_WriteBack(benchmark::State& state) {
  SaveFile save;
  Load(save);
  for (auto _ : state) {
    if (!save.WriteMaps().Succeeded()) std::abort();
  }
}

void BM_WholeEdit(benchmark::State& state) {
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    SaveFile save;
    Load(save);
    Settings settings = EveryTileRequest();
    ApplyToMaps(save, settings, choice);
    if (!save.WriteMaps().Succeeded()) std::abort();
    choice = choice == AddOrRemove::Add ? AddOrRemove::Remove : AddOrRemove::Add;
  }
}

void BM_RawReadThenWrite(benchmark::State& state) {
  for (auto _ : state) RawReadThenWrite(BenchFile(), false);
}

void BM_RawReadRereadThenWrite(benchmark::State& state) {
  for (auto _ : state) RawReadThenWrite(BenchFile(), true);
}

BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyEveryTile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteBack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReadThenWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReadRereadThenWrite)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time for the ratio.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace tilewright::bench

int main(int argc, char** argv) {
  using namespace tilewright::bench;
  if (argc == 3 && std::strncmp(argv[1], "--peak-memory=", 14) == 0) {
    return PeakMemoryProbe(std::strcmp(argv[1] + 14, "load") == 0, argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double edit = reporter.Time("BM_WholeEdit");
  const double raw = reporter.Time("BM_RawReadThenWrite");
  const double rawWithCheck = reporter.Time("BM_RawReadRereadThenWrite");
  if (edit > 0 && raw > 0 && rawWithCheck > 0) {
    std::printf("\nWhole edit / raw read-then-write of the same ranges: %.2f (target: 1.25 or less)\n", edit / raw);
    std::printf("Whole edit / the same raw I/O plus the pre-write re-read: %.2f\n", edit / rawWithCheck);
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::int64_t added = PeakMemoryOfLoad(self.c_str(), BenchFile());
  if (added >= 0) {
    std::printf("Peak memory added by loading the file: %lld KiB = %.2f x the map data (%lld KiB; target: 2 or less)\n",
                static_cast<long long>(added), static_cast<double>(added) / (kMapDataBytes / 1024.0),
                static_cast<long long>(kMapDataBytes / 1024));
  }
  benchmark::Shutdown();
  return 0;
}
