#!/usr/bin/env bash
# Measures the program's start-up against a bare Qt window with the same kinds of controls and the
# same menu bar, and against an empty one: builds in release mode, then under Xvfb starts each in
# turn, RUNS times (default 21), waits for its window to be shown, sends it Esc and waits for it
# to end. Prints the medians and the ratios; the target is on the time to the shown window, what
# a user waits for. Usage: scripts/bench-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
bash scripts/setup.sh bench headless
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark --target tilewright bare_window startup_driver --parallel "$(nproc)"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# The same environment for every program: the real X platform, a runtime folder of their own, and
# settings of their own (the program reads the files loaded last from them), not the user's.
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$results/runtime" XDG_CONFIG_HOME="$results/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# -noreset: the server must not restart between two programs, when its last client has gone.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  runs=$1 results=$2
  driver=build/benchmark/bench/startup_driver
  for ((i = 0; i < runs; i++)); do
    "$driver" build/benchmark/src/app/tilewright >>"$results/program"
    "$driver" build/benchmark/bench/bare_window >>"$results/bare"
    "$driver" build/benchmark/bench/bare_window --empty >>"$results/empty"
  done
' measure "$runs" "$results"

# Median of column $2 of file $1.
median() { cut -d" " -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo
echo "Start-up to a shown window, then Esc to the end; medians of $runs runs each, taken in turn:"
for who in program bare empty; do
  case $who in
    program) name="Tilewright, no file loaded" ;;
    bare) name="bare window, same controls and menus" ;;
    empty) name="bare empty window" ;;
  esac
  printf "  %-36s shown after %6.1f ms, ended after %6.1f ms, peak memory %6d KiB\n" "$name" \
    "$(median "$results/$who" 1)" "$(median "$results/$who" 2)" "$(median "$results/$who" 3)"
done
awk -v ps="$(median "$results/program" 1)" -v bs="$(median "$results/bare" 1)" -v es="$(median "$results/empty" 1)" \
    -v p="$(median "$results/program" 2)" -v b="$(median "$results/bare" 2)" \
    -v pm="$(median "$results/program" 3)" -v bm="$(median "$results/bare" 3)" 'BEGIN {
  printf "Start-up to the shown window, Tilewright / bare window with the same controls and menus: %.2f (target: 1.15 or less)\n", ps / bs
  printf "Start-up to the shown window, Tilewright / bare empty window: %.2f\n", ps / es
  printf "Start-up to the end after Esc, Tilewright / bare window with the same controls and menus: %.2f\n", p / b
  printf "Peak memory, Tilewright - bare window with the same controls and menus: %.2f MiB (target: 2 or less)\n", (pm - bm) / 1024
}'
