#!/usr/bin/env bash
# Measures the Win32 window's map window under wine: from a click on a row of a list to the map
# window's new image painted, on the largest map (version 50, 32767 tiles), against the same
# window showing an already-made image of the same size (bench/map_redraw_win32.cpp). Builds it
# for Windows in release mode and runs it under Xvfb, RUNS times each (default 41), in turn.
# Usage: scripts/bench-map-redraw-windows.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-41}
bash scripts/setup.sh windows wine
windows=build/benchmark-windows
cmake --preset benchmark-windows >/dev/null
cmake --build --preset benchmark-windows --target map_redraw_win32 --parallel "$(nproc)"

export WINEPREFIX="$PWD/$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wine=(wine)
if setarch x86_64 -R true 2>/dev/null; then wine=(setarch x86_64 -R wine); fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  runs=$1 windows=$2
  shift 2
  mkdir -p "$WINEPREFIX"
  wineserver -p
  trap "wineserver -k" EXIT
  bash scripts/wine-prefix.sh "$WINEPREFIX"
  "$@" "$windows/bench/map_redraw_win32.exe" "$runs" 2>/dev/null
' measure "$runs" "$windows" "${wine[@]}"
