#!/usr/bin/env bash
# Sets up, builds and runs every test: a short fuzzing run of the save-file loader, then the
# whole suite twice, in a normal build and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors everywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

configure_and_build() {
  local dir=$1
  shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DTILEWRIGHT_WERROR=ON "$@" >/dev/null
}

run_suite() {
  local dir=$1
  shift
  configure_and_build "$dir" "$@"
  cmake --build "$dir" --parallel "$jobs"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
}

fuzz_loader() {
  local dir=build/test-fuzz
  configure_and_build "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTILEWRIGHT_FUZZ=ON -DTILEWRIGHT_WINDOW=OFF -DTILEWRIGHT_BENCHMARK=OFF
  cmake --build "$dir" --parallel "$jobs" --target load_fuzzer make_fuzz_seeds
  rm -rf "$dir/corpus" "$dir"/crash-*
  "$dir/tests/fuzz/make_fuzz_seeds" "$dir/corpus"
  if ! "$dir/tests/fuzz/load_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=40000 \
      -dict=tests/fuzz/savefile.dict -artifact_prefix="$dir/crash-" -print_final_stats=1 \
      "$dir/corpus" >"$dir/fuzz.log" 2>&1; then
    tail -n 40 "$dir/fuzz.log"
    echo "The fuzzer found a failing input: copy $dir/crash-* into tests/fuzz/regressions/ and fix it."
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$dir/fuzz.log" || true
}

fuzz_loader
run_suite build/test-normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/test-sanitize -DCMAKE_BUILD_TYPE=Debug -DTILEWRIGHT_SANITIZE=ON -DTILEWRIGHT_BENCHMARK=OFF
# The core and the command-line program built for Windows and tested under wine.
bash scripts/test-windows.sh
