#!/usr/bin/env bash
# Makes the downloads from this tree, in release mode, warnings as errors, into dist/:
#   dist/Tilewright-<version>-windows-x64.zip  tilewright.exe (the window) and tilewright-cli.exe
#                                              for 64-bit Windows, a read-me and the licence;
#   dist/tilewright_<version>_amd64.deb        the Debian package, checked by lintian, which
#                                              must report no error and no warning.
# Usage: scripts/package.sh [windows|deb]   (both without an argument)
# Installs what is missing first (scripts/setup.sh package).
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
case $what in
  all | windows | deb) ;;
  *)
    echo "package.sh: unknown package '$what' (windows or deb; both without an argument)" >&2
    exit 2
    ;;
esac
bash scripts/setup.sh package

# Configures, builds and packs the preset; cpack leaves the package in dist/.
make_package() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)"
  cpack --preset "$preset" >/dev/null
  rm -rf dist/_CPack_Packages
}

if [ "$what" != deb ]; then
  make_package package-windows
  zip=$(ls -t dist/Tilewright-*-windows-x64.zip | head -n 1)
  echo "Made $zip:"
  cmake -E tar tf "$zip"
fi

if [ "$what" != windows ]; then
  make_package package-deb
  deb=$(ls -t dist/tilewright_*_amd64.deb | head -n 1)
  echo "Made $deb:"
  dpkg-deb --info "$deb" | sed -n '/^ Package:/,$p'
  dpkg-deb --contents "$deb" | awk '{ print $1, $6 }'
  # lintian warns that it runs as root; that says nothing about the package.
  echo "lintian $deb:"
  if ! lintian --fail-on error,warning --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2); then
    echo "lintian found errors or warnings in $deb" >&2
    exit 1
  fi
  echo "lintian: no error, no warning."
fi
