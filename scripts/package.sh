#!/usr/bin/env bash
# Makes the download for Windows users from this tree: builds tilewright.exe (the window) and
# tilewright-cli.exe for 64-bit Windows in release mode, warnings as errors, and packs them with
# a read-me and the licence into one zip with cpack:
#   dist/Tilewright-<version>-windows-x64.zip
# Installs what is missing first (scripts/setup.sh windows).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows

cmake --preset package-windows >/dev/null
cmake --build --preset package-windows --parallel "$(nproc)"
cpack --preset package-windows >/dev/null
rm -rf dist/_CPack_Packages
zip=$(ls -t dist/Tilewright-*-windows-x64.zip | head -n 1)
echo "Made $zip:"
cmake -E tar tf "$zip"
