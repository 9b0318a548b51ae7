#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks: the edit benchmark (the whole edit against
# plain reads and writes of the same byte ranges, the peak memory of a load, and the commands of
# tilewright-cli run in-process), the cost of a request's limits (bench/limits_benchmark.cpp),
# then tilewright-cli's commands run as whole programs, as a user runs them
# (bench/command_driver.cpp). Extra arguments go to Google Benchmark (for example
# --benchmark_repetitions=5); COMMAND_RUNS sets how many times each whole command runs (61).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark --target edit_benchmark limits_benchmark command_driver tilewright-cli --parallel "$(nproc)"
./build/benchmark/bench/edit_benchmark "$@"
./build/benchmark/bench/limits_benchmark "$@"
./build/benchmark/bench/command_driver build/benchmark/src/cli/tilewright-cli "${COMMAND_RUNS:-61}"
