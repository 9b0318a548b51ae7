#!/usr/bin/env bash
# Without any display the program says so in one line and exits with an error, rather than
# failing inside the toolkit.
set -uo pipefail
binary=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" 2>&1)
code=$?
lines=$(printf '%s\n' "$output" | wc -l)
echo "exit code $code, output: $output"
[ "$code" -ne 0 ] && [ "$lines" -eq 1 ] && [[ "$output" == *"display"* ]]
