#!/usr/bin/env bash
# Measures the map window on the largest map: from a change of the selection in a list to the map
# window's new picture drawn, against the window showing an already-made picture of the same size
# (bench/map_window_driver.cpp), under Xvfb with the real X platform. Builds in release mode;
# prints the medians and the ratios with their goal. Usage: scripts/bench-map-window.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-101}
bash scripts/setup.sh bench headless
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark --target map_window_driver --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1920x1200x24" build/benchmark/bench/map_window_driver "$runs"
