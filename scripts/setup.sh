#!/usr/bin/env bash
# Installs the Debian packages Tilewright needs for what you are about to do:
#   setup.sh build       build and run the program
#   setup.sh headless    the same, plus a virtual display to run it without a real one
#   setup.sh bench       the same as build, plus Google Benchmark
#   setup.sh windows     the Windows build and its zip: mingw-w64 and the icon maker
#   setup.sh wine        running the Windows programs' windows under wine on a virtual display
#   setup.sh screenshots the same, plus what takes the README's pictures of both windows
#   setup.sh package     both downloads (the Windows zip, the Debian package) and lintian
#   setup.sh package-test the same, plus debootstrap and what builds the tests' savegame writer,
#                        to try the package on a fresh Debian 12 (scripts/test-package.sh)
#   setup.sh test        everything the whole test suite needs (the default)
# Safe to run again: when everything is present it only checks and returns.
# Exits 1 when something is missing and cannot be installed from here (not root and no usable
# sudo), after saying what to run as root; also 1 when apt-get fails, after showing its log.
set -euo pipefail

# libspng-dev: the PNG encoder on Linux; libstb-dev: the Windows build's PNG encoder and the
# tests' PNG decoder.
build=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libspng-dev libstb-dev)
headless=(xvfb xauth)
bench=(libbenchmark-dev)
# Windows programs are built with mingw-w64; their icon is made from the PNG icons with icotool.
windows=(g++-mingw-w64-x86-64-posix icoutils)
# wine's own fonts give its windows the look of Windows' (scripts/wine-prefix.sh).
wine=(xvfb xauth xdotool wine64 wine fonts-wine)
screenshots=("${wine[@]}" imagemagick)
# The Debian package: dpkg-shlibdeps works out its dependencies, lintian checks it, gzip packs
# its changelog. scripts/test-package.sh installs it into a Debian made by debootstrap, with a
# savegame from the tests' own writer, which is built in the tests' build.
package=("${windows[@]}" dpkg-dev lintian gzip)
package_test=("${package[@]}" debootstrap libgtest-dev libgmock-dev libbenchmark-dev)
# The fuzzer needs clang and its runtime; the desktop files are checked with Debian's own
# validators, the manual pages with groff; the program's smoke tests drive a real X server; the
# core and tilewright-cli are built for Windows with mingw-w64 (GoogleTest from its sources) and
# tested under wine, the Win32 window on the same virtual display, where ImageMagick counts the
# pixels of the outline a real drag draws; strace watches the system calls of a write-back.
test=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev strace
      xvfb xauth xdotool x11-utils imagemagick
      desktop-file-utils appstream shared-mime-info libxml2-utils libglib2.0-bin groff-base
      "${windows[@]}" googletest "${wine[@]}")

packages=("${build[@]}")
for purpose in "${@:-test}"; do
  case $purpose in
    build) ;;
    headless) packages+=("${headless[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    wine) packages+=("${wine[@]}") ;;
    screenshots) packages+=("${screenshots[@]}") ;;
    package) packages+=("${package[@]}") ;;
    package-test) packages+=("${package_test[@]}") ;;
    test) packages+=("${test[@]}") ;;
    *)
      echo "setup.sh: unknown purpose '$purpose' (build, headless, bench, windows, wine, screenshots, package, package-test or test)" >&2
      exit 2
      ;;
  esac
done
# The tests of this script check a list of their own choosing.
if [ -n "${TILEWRIGHT_SETUP_PACKAGES:-}" ]; then read -ra packages <<<"$TILEWRIGHT_SETUP_PACKAGES"; fi

missing=()
for p in "${packages[@]}"; do
  if [[ " ${missing[*]} " != *" $p "* ]] &&
      [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

cannot_install() {
  {
    echo "Tilewright needs Debian packages that are not installed: ${missing[*]}"
    echo "$1, so they cannot be installed from here. As root, run:"
    echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    echo "then run this command again."
  } >&2
  exit 1
}

# Finds a way to run apt-get as root, or explains why there is none.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    cannot_install "You are not root and sudo is not installed"
  fi
  as_root=(sudo)
  if ! sudo -n true >/dev/null 2>&1; then
    # sudo wants a password (or refuses outright); it asks on the terminal, if there is one.
    if ! { : </dev/tty; } 2>/dev/null; then
      cannot_install "You are not root, and sudo needs a password but there is no terminal to ask for it on"
    fi
    echo "Root is needed to install the Debian packages Tilewright lacks: sudo may ask for your password."
    if ! refusal=$(sudo -v 2>&1); then
      cannot_install "sudo did not let you run commands as root (it said: $(tail -n 1 <<<"$refusal"))"
    fi
  fi
fi

# apt's progress and debconf's chatter go to a log, shown only when something fails. sudo
# clears the environment, so the settings go through env; C.UTF-8 always exists, so perl
# does not warn about a LANG that names a locale this machine lacks.
log=$(mktemp "${TMPDIR:-/tmp}/tilewright-setup.XXXXXX")
as_root_apt() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 apt-get "$@"
}
apt_failed() {
  cat "$log" >&2
  echo "apt-get failed ($1); its output is above and in $log." >&2
  exit 1
}

echo "Installing these Debian packages and what they depend on: ${missing[*]}"
started=$SECONDS
as_root_apt update >>"$log" 2>&1 || apt_failed "apt-get update"
# apt's own estimate, in the C locale's words: "Need to get 281 MB of archives." and
# "After this operation, 1,158 MB of additional disk space will be used."
estimate=$(as_root_apt install --assume-no --no-install-recommends "${missing[@]}" 2>&1 || true)
download=$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' <<<"$estimate")
disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' <<<"$estimate")
if [ -n "$download" ] && [ -n "$disk" ]; then
  # A first install (up to 420 MB) takes a few minutes; a top-up, seconds.
  amount=${download%% *}
  amount=${amount//,/}
  amount=${amount%%.*}
  if [[ "$download" == *" GB" ]] || { [[ "$download" == *" MB" && "$amount" =~ ^[0-9]+$ ]] && [ "$amount" -ge 50 ]; }; then
    echo "  $download to download, $disk on disk; this takes a few minutes, depending on the connection."
  else
    echo "  $download to download, $disk on disk."
  fi
fi
as_root_apt install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1 || apt_failed "apt-get install"
rm -f "$log"
echo "Installed in $((SECONDS - started)) s."
