#!/usr/bin/env bash
# Sets up, builds and starts Tilewright. Arguments go to the program (a file to open).
#   ./scripts/run.sh [FILE]              on your display
#   ./scripts/run.sh --headless [FILE]   on a virtual display, for machines without one
set -euo pipefail
cd "$(dirname "$0")/.."

headless=false
if [ "${1:-}" = --headless ]; then
  headless=true
  shift
fi

if $headless; then bash scripts/setup.sh build headless; else bash scripts/setup.sh build; fi
cmake --preset release >/dev/null
# Everything, not only the window program, so that `cmake --install build/release` finds it all.
cmake --build --preset release --parallel "$(nproc)"
if $headless; then
  echo "Starting Tilewright on a virtual display; end it with Ctrl+C."
  # No desktop session gives Qt its runtime folder here; without one it warns.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  fi
  xvfb-run -a -s "-screen 0 1280x1024x24" ./build/release/src/app/tilewright "$@"
  exit
fi
exec ./build/release/src/app/tilewright "$@"
