#!/usr/bin/env bash
# What the program answers on its command line without ever needing a display: the text, the
# stream it goes to and the exit code. No display is set, so any attempt to open a window
# would fail with the display message instead.
set -uo pipefail
binary=$1
version=$2

err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT
failures=0
# name, expected exit code, expected stdout, expected stderr, then the arguments.
check() {
  local name=$1 want_code=$2 want_out=$3 want_err=$4
  shift 4
  local out err code
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" "$@" 2>"$err_file")
  code=$?
  err=$(cat "$err_file")
  if [ "$code" -eq "$want_code" ] && [[ "$out" == $want_out ]] && [[ "$err" == $want_err ]]; then
    echo "ok: $name"
  else
    echo "FAILED: $name: exit code $code (want $want_code)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  fi
}

usage='Usage: tilewright \[FILE\]
*--help*--version*'
check "--help" 0 "$usage" "" --help
check "-h" 0 "$usage" "" -h
check "--version" 0 "tilewright $version" "" --version
check "unknown long option" 2 "" "tilewright: unknown option '--frobnicate' (see tilewright --help)" --frobnicate
check "unknown short option" 2 "" "tilewright: unknown option '-x' (see tilewright --help)" -x some.sav
check "two files" 2 "" "tilewright: opens one file at a time, but was given 2 (see tilewright --help)" a.sav b.sav
check "empty file name" 2 "" "tilewright: a FILE name is empty (see tilewright --help)" ""
# A file, with or without --, is for the window: without a display that is the display message.
check "a file and no display" 1 "" "Tilewright needs a graphical display*" one.sav
check "a file after --" 1 "" "Tilewright needs a graphical display*" -- --help

[ "$failures" -eq 0 ]
