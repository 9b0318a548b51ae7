#!/usr/bin/env bash
# Measures tilewright.exe's start-up under wine against a bare Win32 window with the same
# controls, manifest and menu bar (bench/bare_window_win32.cpp): builds both for Windows in
# release mode, and the start-up driver of the Linux build, then under Xvfb starts each in turn,
# RUNS times (default 21), waits for its window to be shown, sends it Esc and waits for it to
# end. Both go through the same wine, the same running wine server and the same desktop, whose
# own starts are in neither: an empty window stays open through the runs, as Windows' desktop
# always is, or wine would start its desktop program anew for one start in a few, for a tenth
# of a second, and the medians would show that more than the programs. Prints the medians and
# the ratios: the one to the shown window, what a user waits for, with its target.
# Usage: scripts/bench-startup-windows.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/setup.sh bench windows wine
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark --target startup_driver --parallel "$(nproc)"
windows=build/benchmark-windows
cmake --preset benchmark-windows >/dev/null
cmake --build --preset benchmark-windows --target tilewright bare_window_win32 --parallel "$(nproc)"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
export WINEPREFIX="$PWD/$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wine=("$(command -v wine)")
if setarch x86_64 -R true 2>/dev/null; then wine=("$(command -v setarch)" x86_64 -R "${wine[@]}"); fi

# -noreset: the server must not restart between two programs, when its last client has gone.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  runs=$1 results=$2 windows=$3
  shift 3
  mkdir -p "$WINEPREFIX"
  wineserver -p
  trap "wineserver -k" EXIT
  bash scripts/wine-prefix.sh "$WINEPREFIX"
  "$@" "$windows/bench/bare_window_win32.exe" --empty >/dev/null 2>&1 &
  timeout 60 xdotool search --sync --onlyvisible --name "^Bare window$" >/dev/null
  driver=(build/benchmark/bench/startup_driver --unmanaged "$@")
  # One start of each first, which loads wine'"'"'s own files into the page cache.
  "${driver[@]}" "$windows/src/app_win32/tilewright.exe" >/dev/null
  "${driver[@]}" "$windows/bench/bare_window_win32.exe" >/dev/null
  for ((i = 0; i < runs; i++)); do
    "${driver[@]}" "$windows/src/app_win32/tilewright.exe" >>"$results/program"
    "${driver[@]}" "$windows/bench/bare_window_win32.exe" >>"$results/bare"
  done
' measure "$runs" "$results" "$windows" "${wine[@]}"

# Median of column $2 of file $1.
median() { cut -d" " -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo
echo "Start-up under wine to a shown window, then Esc to the end; medians of $runs runs each, taken in turn:"
printf "  %-44s shown after %6.1f ms, ended after %6.1f ms\n" "tilewright.exe, no file loaded" \
  "$(median "$results/program" 1)" "$(median "$results/program" 2)"
printf "  %-44s shown after %6.1f ms, ended after %6.1f ms\n" "bare Win32 window, same controls, menu bar" \
  "$(median "$results/bare" 1)" "$(median "$results/bare" 2)"
awk -v p="$(median "$results/program" 1)" -v b="$(median "$results/bare" 1)" \
  -v pe="$(median "$results/program" 2)" -v be="$(median "$results/bare" 2)" 'BEGIN {
  printf "Start-up under wine to the shown window, tilewright.exe / bare Win32 window with the same controls and menu bar: %.2f (target: 1.15 or less)\n", p / b
  printf "  The same to the end after Esc: %.2f\n", pe / be
}'
