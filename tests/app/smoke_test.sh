#!/usr/bin/env bash
# Starts the real program on a real X server with the real platform plugin, checks that it shows
# a window titled "Tilewright", and ends it with Esc: it must exit with code 0.
set -uo pipefail
binary=$1
unset QT_QPA_PLATFORM
# The program reads the files loaded last from the user's settings: here never the real user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  binary=$1
  "$binary" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tilewright$" 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    echo "no visible window titled Tilewright appeared"
    kill "$pid" 2>/dev/null
    exit 1
  fi
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers Escape
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "Esc did not end the program"
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  code=$?
  echo "program exited with code $code"
  exit "$code"
' smoke "$binary"
