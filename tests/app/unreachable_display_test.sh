#!/usr/bin/env bash
# A display that is set but has no server behind it gets the same one-line message and exit
# code 1 as no display at all, not the toolkit's multi-line plugin error and an abort.
set -uo pipefail
binary=$1

# A display number no X server here answers on.
display=:93
while [ -e "/tmp/.X11-unix/X${display#:}" ] || [ -e "/tmp/.X${display#:}-lock" ]; do
  display=":$(( ${display#:} + 1 ))"
done

output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$binary" 2>&1)
code=$?
lines=$(printf '%s\n' "$output" | wc -l)
echo "exit code $code, $lines line(s): $output"
[ "$code" -eq 1 ] && [ "$lines" -eq 1 ] &&
  [[ "$output" == "Tilewright needs a graphical display, and the one set cannot be opened (DISPLAY=$display); "* ]]
