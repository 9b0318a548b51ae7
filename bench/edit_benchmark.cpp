// The cost of an edit (load, Apply on every tile, write-back) at four file sizes, up to the
// largest legal file (version 50, four maps of 32767 tiles), against plain reads and writes of
// the same byte ranges measured in the same run. Repetitions are interleaved at random and
// compared by their medians, so that load from other programs falls on both sides alike.
//
// The ratios use processor time (user and system) of the benchmark's thread. Every byte moves
// between the page cache and memory, so the work is on the processor; on a shared machine wall
// time mostly measures how long other programs kept it waiting. The one exception is the flush
// that ends a write-back (and the floor alike), which waits for the disk: its share of the whole
// edit is printed in both.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench_files.h"
#include "cli/edit_command.h"
#include "cli/info_command.h"
#include "cli/picture_command.h"
#include "editing/apply.h"
#include "editing/apply_history.h"
#include "io_floor.h"
#include "keeping_reporter.h"
#include "peak_memory.h"
#include "editing/map_geometry.h"
#include "picture/pixel_layout.h"
#include "picture/png_encoding.h"
#include "picture/tile_paints.h"

namespace tilewright::bench {
namespace {

// Road on every terrain, for each map Apply serves.
std::vector<Request> EveryTileRequest(AddOrRemove choice) {
  return std::vector<Request>(kMostMaps, Request{choice, {4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}});
}

const BenchFile& FileOf(const benchmark::State& state) { return FileOfSize(static_cast<std::size_t>(state.range(0))); }

void Load(SaveFile& save, const BenchFile& file) {
  if (!save.OpenSave(file.Path).IsLoaded()) std::abort();
}

AddOrRemove Other(AddOrRemove choice) { return choice == AddOrRemove::Add ? AddOrRemove::Remove : AddOrRemove::Add; }

// The window holds one SaveFile for its whole life, and each load replaces the file held; so do
// these benchmarks.
void BM_WholeEdit(benchmark::State& state) {
  const BenchFile& file = FileOf(state);
  SaveFile save;
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    Load(save, file);
    ApplyToMaps(save, EveryTileRequest(choice));
    if (!save.WriteMaps().Succeeded()) std::abort();
    choice = Other(choice);
  }
}

void BM_Floor(benchmark::State& state) {
  IoFloor floor(FileOf(state));
  for (auto _ : state) floor.ReadCheckWrite();
}

void BM_PlainReadWrite(benchmark::State& state) {
  IoFloor floor(FileOf(state));
  for (auto _ : state) floor.ReadWrite();
}

// The parts of the whole edit, on the largest file, to see where its time goes.
void BM_Load(benchmark::State& state) {
  const BenchFile& file = FileOfSize(kLargest);
  SaveFile save;
  for (auto _ : state) Load(save, file);
}

void BM_ApplyEveryTile(benchmark::State& state) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  AddOrRemove choice = AddOrRemove::Add;
  for (auto _ : state) {
    ApplyToMaps(save, EveryTileRequest(choice));
    choice = Other(choice);
    benchmark::ClobberMemory();
  }
}

// The flush that ends a write-back, alone, after a plain write of the map data.
void BM_Flush(benchmark::State& state) {
  IoFloor floor(FileOfSize(kLargest));
  for (auto _ : state) {
    state.PauseTiming();
    floor.WriteWithoutFlush();
    state.ResumeTiming();
    floor.FlushWritten();
  }
}

void BM_WriteBack(benchmark::State& state) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  for (auto _ : state) {
    if (!save.WriteMaps().Succeeded()) std::abort();
  }
}

// The window's Apply on the loaded largest file, as the user waits for it: every tile changed,
// the write-back, and the step kept for Undo. Each starts from a history with no step, as the
// window's first Apply does, so that the history does not grow with the repetitions.
void BM_WindowApply(benchmark::State& state) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  // The files are shared with the other benchmarks; start from every tile with the road, so that
  // each timed Apply changes every tile.
  ApplyToMaps(save, EveryTileRequest(AddOrRemove::Add));
  if (!save.WriteMaps().Succeeded()) std::abort();
  ApplyHistory history;
  AddOrRemove choice = AddOrRemove::Remove;
  for (auto _ : state) {
    state.PauseTiming();
    history.Start(save);
    state.ResumeTiming();
    ApplyToMaps(save, EveryTileRequest(choice));
    if (!save.WriteMaps().Succeeded()) std::abort();
    history.Written(save);
    choice = Other(choice);
  }
}

// Undo, and Redo, of that Apply; the other one of the two puts the step back, untimed.
void UndoOrRedo(benchmark::State& state, bool timeUndo) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  ApplyToMaps(save, EveryTileRequest(AddOrRemove::Remove));
  if (!save.WriteMaps().Succeeded()) std::abort();
  ApplyHistory history;
  history.Start(save);
  ApplyToMaps(save, EveryTileRequest(AddOrRemove::Add));
  if (!save.WriteMaps().Succeeded()) std::abort();
  history.Written(save);
  if (history.StepToUndo() == nullptr) std::abort();
  for (auto _ : state) {
    if (!timeUndo) {
      state.PauseTiming();
      if (!history.Undo(save).Succeeded()) std::abort();
      state.ResumeTiming();
    }
    if (!(timeUndo ? history.Undo(save) : history.Redo(save)).Succeeded()) std::abort();
    if (timeUndo) {
      state.PauseTiming();
      if (!history.Redo(save).Succeeded()) std::abort();
      state.ResumeTiming();
    }
  }
}

void BM_Undo(benchmark::State& state) { UndoOrRedo(state, true); }
void BM_Redo(benchmark::State& state) { UndoOrRedo(state, false); }

// The command-line program's census and preview, run in-process on the largest file.
void RunCommand(benchmark::State& state, int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&,
                                                        const std::shared_ptr<FileOpener>&),
                const std::vector<std::string>& args) {
  const std::shared_ptr<FileOpener> files = DiskFileOpener();
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (command(args, out, err, files) != 0) std::abort();
    benchmark::DoNotOptimize(out.str().size());
  }
}

void BM_CliInfo(benchmark::State& state) {
  RunCommand(state, cli::RunInfo, {FileOfSize(kLargest).Path.string()});
}

void BM_CliEditDryRun(benchmark::State& state) {
  RunCommand(state, cli::RunEdit,
             {FileOfSize(kLargest).Path.string(), "--add", "road", "--on",
              "desert,plains,grassland,forest,hills,mountains,tundra,glacier,swamp,jungle,ocean", "--dry-run"});
}

// The picture of the largest map the format allows, at the scale a user would look at it, and
// its parts: the tiles laid out into pixels, and the PNG encoding.
constexpr int kPictureScale = 4;

void BM_CliPicture(benchmark::State& state) {
  RunCommand(state, cli::RunPicture,
             {FileOfSize(kLargest).Path.string(), "--scale", std::to_string(kPictureScale), "-o",
              ScratchPath("picture.png").string()});
}

void BM_CliPictureRealLooking(benchmark::State& state) {
  RunCommand(state, cli::RunPicture,
             {RealLookingFile().Path.string(), "--scale", std::to_string(kPictureScale), "-o",
              ScratchPath("real-looking.png").string()});
}

picture::PixelImage LaidOut(const SaveFile& save) {
  const std::optional<MapShape> shape =
      ShapeOf(ShapeWordsOf(save.MapHeader()), save.TileCount());
  if (!shape) std::abort();
  return picture::LayOut(picture::PaintTiles(save.Tiles(0), {}).Paints, *shape, kPictureScale);
}

void BM_PictureLayout(benchmark::State& state) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  for (auto _ : state) benchmark::DoNotOptimize(LaidOut(save).Indices.data());
}

void BM_PngEncoding(benchmark::State& state) {
  SaveFile save;
  Load(save, FileOfSize(kLargest));
  const picture::PixelImage image = LaidOut(save);
  for (auto _ : state) benchmark::DoNotOptimize(picture::EncodePng(image).size());
}

constexpr auto kUnit = benchmark::kMicrosecond;
BENCHMARK(BM_WholeEdit)->DenseRange(0, kLargest)->Unit(kUnit);
BENCHMARK(BM_Floor)->DenseRange(0, kLargest)->Unit(kUnit);
BENCHMARK(BM_PlainReadWrite)->DenseRange(0, kLargest)->Unit(kUnit);
BENCHMARK(BM_Load)->Unit(kUnit);
BENCHMARK(BM_ApplyEveryTile)->Unit(kUnit);
BENCHMARK(BM_WriteBack)->Unit(kUnit);
BENCHMARK(BM_Flush)->Unit(kUnit);
BENCHMARK(BM_WindowApply)->Unit(kUnit);
BENCHMARK(BM_Undo)->Unit(kUnit);
BENCHMARK(BM_Redo)->Unit(kUnit);
BENCHMARK(BM_CliInfo)->Unit(kUnit);
BENCHMARK(BM_CliEditDryRun)->Unit(kUnit);
BENCHMARK(BM_CliPicture)->Unit(kUnit);
BENCHMARK(BM_CliPictureRealLooking)->Unit(kUnit);
BENCHMARK(BM_PictureLayout)->Unit(kUnit);
BENCHMARK(BM_PngEncoding)->Unit(kUnit);

void PrintRatios(const KeepingReporter& times) {
  const std::string largest = FileOfSize(kLargest).Name;
  const double apply = times.Time("BM_WindowApply");
  if (apply > 0) {
    std::printf("\n");
    for (const auto& [name, label] : {std::pair{"BM_Undo", "Undo"}, std::pair{"BM_Redo", "Redo"}}) {
      const double step = times.Time(name);
      if (step > 0) {
        std::printf("%s / the window's Apply it takes back or does again, %s: %.2f of the processor time, %.2f of "
                    "the wall time (target: 1.10 or less)\n",
                    label, largest.c_str(), step / apply, times.WallTime(name) / times.WallTime("BM_WindowApply"));
      }
    }
  }
  const double edit = times.Time("BM_WholeEdit", kLargest);
  const double floor = times.Time("BM_Floor", kLargest);
  const double plain = times.Time("BM_PlainReadWrite", kLargest);
  if (edit <= 0 || floor <= 0 || plain <= 0) return;
  std::printf("\nWhole edit / floor (read of the maps, read of the bytes the check compares, write and flush of the "
              "maps), %s: %.2f (target: 1.25 or less)\n",
              largest.c_str(), edit / floor);
  std::printf("Whole edit / plain read, write and flush of the maps, %s: %.2f\n", largest.c_str(), edit / plain);
  const double flush = times.Time("BM_Flush");
  const double wallEdit = times.WallTime("BM_WholeEdit/" + std::to_string(kLargest));
  const double wallFlush = times.WallTime("BM_Flush");
  if (flush > 0 && wallEdit > 0 && wallFlush > 0) {
    std::printf("Flush / whole edit, %s: %.2f of the processor time, %.2f of the wall time\n", largest.c_str(),
                flush / edit, wallFlush / wallEdit);
  }
  for (const auto& [name, label] : {std::pair{"BM_CliInfo", "tilewright-cli info"},
                                    std::pair{"BM_CliEditDryRun", "tilewright-cli edit --dry-run"}}) {
    const double command = times.Time(name);
    if (command > 0) {
      std::printf("%s / whole edit, %s: %.2f (target: 1.5 or less)\n", label, largest.c_str(), command / edit);
    }
  }
  // The info of the painted file takes the same time: it holds as many tiles, and a census
  // does the same work whatever they hold.
  const double info = times.Time("BM_CliInfo");
  const double picture = times.Time("BM_CliPicture");
  const double realLooking = times.Time("BM_CliPictureRealLooking");
  // The goal for the picture counts whole commands, with the start of the program that both
  // pay (bench/command_driver.cpp, which scripts/bench.sh runs next); in-process, the picture's
  // own work stands out.
  if (info > 0 && picture > 0) {
    std::printf("tilewright-cli picture --scale %d (map 1) / tilewright-cli info, in-process, %s: %.2f; "
                "of the picture's time, laying the tiles out %.0f %%, the PNG encoding %.0f %%\n",
                kPictureScale, largest.c_str(), picture / info, 100.0 * times.Time("BM_PictureLayout") / picture,
                100.0 * times.Time("BM_PngEncoding") / picture);
  }
  if (info > 0 && realLooking > 0) {
    std::printf("The same picture of a real-looking world / tilewright-cli info, in-process, %s: %.2f\n",
                largest.c_str(), realLooking / info);
  }

  // Nanoseconds per tile at each size (the times are in microseconds). The floor itself gets
  // dearer per tile as the file outgrows the processor's cache; what the edit adds to it must not.
  std::printf("Time per tile: whole edit, floor, whole edit beyond the floor\n");
  std::vector<double> beyond;
  for (std::size_t size = 0; size < kSizes; ++size) {
    const BenchFile& file = FileOfSize(size);
    const double tiles = static_cast<double>(file.Tiles);
    const double sizeEdit = times.Time("BM_WholeEdit", size) * 1000.0 / tiles;
    const double sizeFloor = times.Time("BM_Floor", size) * 1000.0 / tiles;
    if (sizeEdit <= 0 || sizeFloor <= 0) return;
    beyond.push_back(sizeEdit - sizeFloor);
    std::printf("  %-16s %6.2f ns %6.2f ns %6.2f ns\n", file.Name.c_str(), sizeEdit, sizeFloor, beyond.back());
  }
  // The smallest file is dearer per tile for its fixed costs (opening, the bytes before the
  // maps), so growth is judged from one map of the largest size to four. The margin allows for
  // the noise in a difference of two measured times.
  constexpr std::size_t kOneLargestMap = 1;
  std::printf("Time per tile beyond the floor, %s / %s: %.2f (target: 1.10 or less)\n", largest.c_str(),
              FileOfSize(kOneLargestMap).Name.c_str(), beyond[kLargest] / beyond[kOneLargestMap]);
}

}  // namespace
}  // namespace tilewright::bench

int main(int argc, char** argv) {
  using namespace tilewright::bench;
  if (argc == 3 && std::strncmp(argv[1], "--peak-memory=", 14) == 0) {
    return PeakMemoryProbe(std::strcmp(argv[1] + 14, "load") == 0, argv[2]);
  }
  KeepingReporter reporter;
  if (!RunOnASharedMachine(argc, argv, reporter)) return 1;
  PrintRatios(reporter);

  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const BenchFile& largest = FileOfSize(kLargest);
  const std::int64_t mapData = largest.MapsEnd() - largest.FirstMapOffset;
  const std::int64_t added = PeakMemoryOfLoad(self.c_str(), largest.Path);
  if (added >= 0) {
    std::printf("Peak memory added by loading %s: %lld KiB = %.2f x the map data (%lld KiB; target: 2 or less)\n",
                largest.Name.c_str(), static_cast<long long>(added), static_cast<double>(added) / (static_cast<double>(mapData) / 1024.0),
                static_cast<long long>(mapData / 1024));
  }
  benchmark::Shutdown();
  return 0;
}
