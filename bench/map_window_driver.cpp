// Times the map window on the largest map the format allows (version 50, 32767 tiles, a
// real-looking world): from a change of the selection in lstImprove to the map window's new
// picture drawn, against the face showing an already-made picture of the same size (converting
// it for the screen and drawing it). The two run in turn, RUNS times (default 101) after a few
// untimed rounds, at two sizes of the map window: as it first opens, and large enough for the
// map at scale 4 (1212 x 868 pixels). Prints the medians of the processor time this program
// spends and the ratio of the two. Runs on the display in DISPLAY (scripts/bench-map-window.sh
// starts one under Xvfb). Usage: map_window_driver [RUNS]
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench_files.h"
#include "editing/map_geometry.h"
#include "picture/pixel_layout.h"
#include "picture/tile_paints.h"
#include "savefile/save_file.h"
#include "window/frm_main.h"
#include "window/frm_map.h"
#include "window/map_view.h"

namespace tilewright::bench {
namespace {

double ProcessorMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Lets the event loop run until `done`, for at most five seconds.
bool WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > 5000) return false;
    QApplication::processEvents();
    QThread::msleep(5);
  }
  QApplication::processEvents();
  return true;
}

bool Exposed(const QWidget& window) { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A picture of map 1 at `scale`, made as the model makes one, for the face to show.
picture::PixelImage MadePicture(const std::filesystem::path& file, int scale) {
  SaveFile save;
  save.OpenSave(file, FileAccess::ReadOnly);
  const auto shape = ShapeOf(ShapeWordsOf(save.MapHeader()), save.TileCount());
  const picture::TilePaints paints = picture::PaintTiles(save.Tiles(0), {true, nullptr});
  return picture::LayOut(paints.Paints, *shape, scale);
}

struct Timed {
  std::vector<double> Change;  // a selection change to the new picture drawn
  std::vector<double> Shown;   // an already-made picture shown and drawn
};

Timed Measure(FrmMain& window, FrmMap& map, int runs) {
  auto* list = window.findChild<QListWidget*>(QStringLiteral("lstImprove"));
  const QSize shown = map.View()->PictureSize();
  const picture::PixelImage made = MadePicture(RealLookingFile().Path, shown.width() / 303);
  QWidget* viewport = map.View()->viewport();
  const auto time = [&](const std::function<void()>& act) {
    const double start = ProcessorMilliseconds();
    act();
    viewport->repaint();
    const double spent = ProcessorMilliseconds() - start;
    // What else the change asked for, such as the list's own repaint, outside the time.
    QApplication::processEvents();
    return spent;
  };
  Timed timed;
  int row = 0;
  for (int run = -5; run < runs; ++run) {
    // Grassland and Plains in turn: the marked tiles change at every change.
    row = row == 2 ? 1 : 2;
    const double change = time([&] { list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); });
    const double show = time([&] { map.ShowMapPicture(made); });
    if (run < 0) continue;
    timed.Change.push_back(change);
    timed.Shown.push_back(show);
  }
  return timed;
}

void Report(const char* size, const FrmMap& map, const Timed& timed) {
  const QSize picture = map.View()->PictureSize();
  const double change = Median(timed.Change);
  const double shown = Median(timed.Shown);
  std::printf("  %s, picture %d x %d: selection change to the new picture drawn %.3f ms, "
              "an already-made picture shown and drawn %.3f ms\n",
              size, picture.width(), picture.height(), change, shown);
  std::printf("Map window, selection change / showing an already-made picture (%s): %.2f (goal: 1.5 or less)\n", size,
              change / shown);
}

int Run(int runs) {
  WindowSeams seams;
  seams.RecentFiles = NoRecentFilesStore();  // the user's own list stays as it is
  FrmMain window(std::move(seams));
  window.LoadWhenShown(RealLookingFile().Path);
  window.show();
  if (!WaitUntil([&] { return Exposed(window); })) return 2;
  // The request: Road, on the tiles of the kind selected in lstImprove.
  window.findChild<QListWidget*>(QStringLiteral("lstApply"))->setCurrentRow(4, QItemSelectionModel::ClearAndSelect);
  window.MenuAction(MenuCommand::Map)->trigger();
  FrmMap* map = window.MapWindow();
  if (map == nullptr || !WaitUntil([&] { return Exposed(*map); })) return 2;

  std::printf("The map window on %s (map 1), medians of %d runs each, taken in turn, processor time:\n",
              RealLookingFile().Name.c_str(), runs);
  Report("as it first opens", *map, Measure(window, *map, runs));
  const QSize large(1212, 868);
  map->resize(map->size() + large - map->View()->viewport()->size());
  if (!WaitUntil([&] { return map->View()->viewport()->size() == large; })) return 2;
  Report("map at scale 4", *map, Measure(window, *map, runs));
  return 0;
}

}  // namespace
}  // namespace tilewright::bench

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
  return tilewright::bench::Run(runs);
}
