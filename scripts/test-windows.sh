#!/usr/bin/env bash
# Cross-compiles the core, its tests, the command-line program and the Win32 window for 64-bit
# Windows with Debian's mingw-w64, warnings as errors, and runs the tests under wine, in a wine
# prefix of its own inside the build folder, on a virtual display of its own (the window's tests
# show real windows, which neither need nor disturb the user's display). scripts/test.sh calls
# it; after scripts/setup.sh it runs alone too.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${TILEWRIGHT_ON_TEST_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env TILEWRIGHT_ON_TEST_DISPLAY=1 bash "$0" "$@"
fi

dir=build/test-windows
started=$SECONDS
echo "== $dir"
cmake --preset test-windows >/dev/null
cmake --build --preset test-windows --parallel "$(nproc)"
echo "Windows build: $((SECONDS - started)) s"

# wine maps Windows file names to this system's through the locale: with a LANG that names a
# locale this machine lacks, it falls back to ASCII and a file named Grün.sav cannot be made.
# C.UTF-8 always exists.
export LC_ALL=C.UTF-8
# The same prefix and settings as the toolchain gives ctest (CMAKE_CROSSCOMPILING_EMULATOR).
export WINEPREFIX="$PWD/$dir/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One wine server for the whole run, with wine's own background programs started before ctest:
# started by a test instead, they would inherit ctest's output pipe and hold it open.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k' EXIT
# Fills the prefix the first time, in about ten seconds, for windows on this display.
bash scripts/wine-prefix.sh "$WINEPREFIX"
fixed_layout=()
if setarch x86_64 -R true 2>/dev/null; then fixed_layout=(setarch x86_64 -R); fi

# Where randomisation cannot be switched off, a test that fails gets one more start, so that
# wine's rare failure to start is not taken for the test's; a real fault fails both times.
retry=()
if [ ${#fixed_layout[@]} -eq 0 ]; then retry=(--repeat until-pass:2); fi
ctest --preset test-windows --parallel "$(nproc)" "${retry[@]}"
