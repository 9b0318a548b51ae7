#!/usr/bin/env bash
# Sets up, builds and starts Tilewright.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target tilewright --parallel "$(nproc)"
exec ./build/release/src/app/tilewright "$@"
