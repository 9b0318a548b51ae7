// The map window's redraw in tilewright.exe's window, under wine: from a click on a row of a list
// to the map window's new image painted, on the largest map (version 50, 32767 tiles, painted
// as a real world looks), against the same window showing an already-made image of the same
// size and painting it. Both are timed from the message to the painted window, in turn, RUNS
// times (default 41); prints the medians and their ratio with its goal. Run by
// scripts/bench-map-redraw-windows.sh. Usage: map_redraw_win32 [RUNS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "picture/pixel_image.h"
#include "picture/tile_colours.h"
#include "support/landscape.h"
#include "support/save_builder.h"
#include "support/temp_dir.h"
#include "window_win32/frm_main.h"
#include "window_win32/menu_ids.h"
#include "window_win32/message_loop.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace tilewright;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A click on a row of a list with Ctrl held, as the system sends it: the row is added to the
// selection or taken out of it.
void CtrlClickRow(HWND list, int row) {
  RECT item{};
  ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  ::PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at);
  ::PostMessageW(list, WM_LBUTTONUP, MK_CONTROL, at);
}

// The map part painted, every drawing call done, and what was drawn handed on to the screen:
// wine hands a window's pixels to X when the thread next looks at its messages.
void Painted(HWND view) {
  ::UpdateWindow(view);
  ::GdiFlush();
  MSG message{};
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 41;
  testing::TempDir dir;
  const auto path = dir.Path() / "largest.sav";
  constexpr std::int16_t kWidth = 151;  // 151 x 217 tiles, the game's large maps grown
  testing::BuiltSave built = testing::BuildSave(
      {.Version = 50, .Count = 203, .TileCount = 32767, .BytesAfter = 4096, .MapWidth = kWidth});
  testing::PaintLandscape(built, kWidth, 3);
  testing::WriteBytes(path, built.Bytes);

  win32::FrmMain window({});
  window.LoadWhenShown(path);
  window.Show(SW_SHOWNORMAL);
  win32::HandleWaitingMessages(window);
  // The map window, its map part 1000 x 700 pixels: the map is drawn three pixels a tile high.
  ::SendMessageW(window.Handle(), WM_COMMAND, win32::IdOf(MenuCommand::Map), 0);
  const HWND frame = window.MapWindow().Handle();
  const HWND view = window.MapWindow().View();
  for (int tries = 0; tries < 4; ++tries) {
    RECT client{};
    ::GetClientRect(view, &client);
    RECT outer{};
    ::GetWindowRect(frame, &outer);
    ::SetWindowPos(frame, nullptr, 0, 0, outer.right - outer.left + 1000 - client.right,
                   outer.bottom - outer.top + 700 - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    win32::HandleWaitingMessages(window);
  }
  // A request whose marks change with every click: Road on Grassland, Grassland taken out and
  // put back in turn.
  const HWND improvements = window.Child(Control::lstApply);
  const HWND kinds = window.Child(Control::lstImprove);
  CtrlClickRow(improvements, 4);
  win32::HandleWaitingMessages(window);
  Painted(view);

  // The picture the model draws now, as large as the one shown, made beforehand.
  SCROLLINFO horizontal{};
  horizontal.cbSize = sizeof(horizontal);
  horizontal.fMask = SIF_RANGE;
  SCROLLINFO vertical = horizontal;
  ::GetScrollInfo(view, SB_HORZ, &horizontal);
  ::GetScrollInfo(view, SB_VERT, &vertical);
  picture::PixelImage made;
  made.Width = horizontal.nMax + 1;
  made.Height = vertical.nMax + 1;
  made.BitsPerPixel = 4;
  for (std::size_t paint = 0; paint < picture::kColouredPaints; ++paint) {
    made.Palette.push_back(picture::ColourOf(static_cast<picture::Paint>(paint)));
  }
  made.Indices.resize(made.RowBytes() * static_cast<std::size_t>(made.Height));
  for (std::size_t i = 0; i < made.Indices.size(); ++i) made.Indices[i] = static_cast<std::uint8_t>(i * 7 % 251);
  MapWindowView& face = window.MapWindow();

  std::vector<double> redraws;
  std::vector<double> shows;
  for (int run = 0; run < runs; ++run) {
    Clock::time_point start = Clock::now();
    CtrlClickRow(kinds, 2);
    win32::HandleWaitingMessages(window);
    Painted(view);
    redraws.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

    start = Clock::now();
    face.ShowMapPicture(made);
    Painted(view);
    shows.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // The same clicks with the map window hidden: what the rest of the window does with them.
  ::SendMessageW(window.Handle(), WM_COMMAND, win32::IdOf(MenuCommand::Map), 0);
  std::vector<double> hidden;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    CtrlClickRow(kinds, 2);
    win32::HandleWaitingMessages(window);
    hidden.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::printf("The map window under wine, %d x %d pixels, medians of %d runs each, taken in turn:\n", made.Width,
              made.Height, runs);
  std::printf("  a click in a list to the new image painted: %7.2f ms\n", Median(redraws));
  std::printf("  an already-made image shown and painted:    %7.2f ms\n", Median(shows));
  std::printf("  (the same click with the map window hidden: %7.2f ms)\n", Median(hidden));
  std::printf("Map window redraw under wine, selection change / showing an already-made image: %.2f (goal: 1.5 or less)\n",
              Median(redraws) / Median(shows));
  return 0;
}
