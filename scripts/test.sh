#!/usr/bin/env bash
# Sets up, builds and runs every test: the whole suite in a release build, the same suite
# again with AddressSanitizer and UndefinedBehaviorSanitizer, the core's and tilewright-cli's
# tests built for Windows and run under wine, then a short fuzzing run of the save-file loader.
# Warnings are errors everywhere. A green run stays short; whatever fails prints its whole log.
# The last line sums up.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
progress=()
if [ -t 1 ]; then progress=(--progress); fi  # one line that updates, on a terminal

# Qt wants a private runtime folder and warns in every program it starts when there is none.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

failed() {
  echo "FAILED: $*" >&2
  exit 1
}

# Configures and builds the preset (CMakePresets.json), in build/PRESET, optionally only the
# given targets; its output goes to a log, shown in full when the build fails.
build() {
  local preset=$1 what=$2
  local targets=()
  if [ "${3:-}" = --targets ]; then read -ra targets <<<"$4"; fi
  local log="build/$preset-build.log"
  echo "Building $what in build/$preset ..."
  mkdir -p build
  if ! { cmake --preset "$preset" &&
         cmake --build --preset "$preset" --parallel "$jobs" ${targets[@]+--target "${targets[@]}"}; } >"$log" 2>&1; then
    cat "$log"
    failed "the build of $what failed (log: $log)"
  fi
}

# Builds the preset and runs its whole suite; `where` says how it was built, for the summary.
run_suite() {
  local preset=$1 what=$2 where=$3
  local dir=build/$preset
  build "$preset" "$what"
  local count
  count=$(ctest --preset "$preset" -N | sed -n 's/^Total Tests: //p')
  echo "Running $count tests ($what) ..."
  ctest --preset "$preset" --parallel "$jobs" "${progress[@]}" --output-junit "$PWD/$dir/results.xml" ||
    failed "tests of $what (the full log: $dir/Testing/Temporary/LastTest.log)"
  # A test may skip itself where it cannot run; the summary counts it apart.
  local skipped
  skipped=$(grep -m 1 -o 'skipped="[0-9]*"' "$dir/results.xml" | tr -dc 0-9)
  if [ "${skipped:-0}" -gt 0 ]; then
    suites+=("$((count - skipped)) $where ($skipped skipped)")
  else
    suites+=("$count $where")
  fi
}

# The core and the command-line program built for Windows and tested under wine; its own
# script, which also runs alone, with its output in a log shown in full on failure.
windows_suite() {
  local log=build/test-windows.log
  mkdir -p build
  echo "Building for Windows with mingw-w64 and running its tests under wine ..."
  if ! bash scripts/test-windows.sh >"$log" 2>&1; then
    cat "$log"
    failed "the Windows build or its tests under wine (log: $log)"
  fi
  local count
  count=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -n 1)
  suites+=("${count:-all} for Windows under wine")
}

fuzz_loader() {
  local dir=build/test-fuzz
  build test-fuzz "the loader's fuzzer" --targets "load_fuzzer make_fuzz_seeds"
  rm -rf "$dir/corpus" "$dir"/crash-*
  "$dir/tests/fuzz/make_fuzz_seeds" "$dir/corpus"
  echo "Fuzzing the loader for $fuzz_seconds s ..."
  if ! "$dir/tests/fuzz/load_fuzzer" -max_total_time="$fuzz_seconds" -max_len=40000 \
      -dict=tests/fuzz/savefile.dict -artifact_prefix="$dir/crash-" -print_final_stats=1 \
      "$dir/corpus" >"$dir/fuzz.log" 2>&1; then
    cat "$dir/fuzz.log"
    failed "the fuzzer found a failing input: copy $dir/crash-* into tests/fuzz/regressions/ and fix it"
  fi
  fuzz_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log")
  fuzz_rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/fuzz.log")
  echo "Fuzzing ran ${fuzz_runs:-?} inputs, ${fuzz_rate:-?} per second."
}

suites=()
fuzz_runs=0
fuzz_rate=0
run_suite test-normal "release build" "in the release build"
# The sanitizers' settings are in the preset's test environment.
run_suite test-sanitize "ASan+UBSan build" "under ASan+UBSan"
windows_suite
fuzz_loader
echo "All tests passed: ${suites[0]}, ${suites[1]}, ${suites[2]}; fuzzing the loader for $fuzz_seconds s ($fuzz_runs inputs, $fuzz_rate per second) found nothing."
