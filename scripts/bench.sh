#!/usr/bin/env bash
# Builds in release mode and runs the edit benchmark: the whole edit against plain reads and
# writes of the same byte ranges, and the peak memory of a load. Extra arguments go to
# Google Benchmark (for example --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTILEWRIGHT_BENCHMARK=ON >/dev/null
cmake --build build/release --target edit_benchmark --parallel "$(nproc)"
exec ./build/release/bench/edit_benchmark "$@"
