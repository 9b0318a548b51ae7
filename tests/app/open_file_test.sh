#!/usr/bin/env bash
# Starts the real program on a real X server with a save file, in one of the ways a user does:
#   command-line   `tilewright FILE`, with FILE relative to the current folder
#   desktop-entry  a file manager's "open": the installed desktop entry and file type, through
#                  GLib (`gio open FILE`), from a `cmake --install` into a temporary prefix
# Then Shift+Tab and Space, from Cancel where the focus starts, press OK; OK is enabled only
# when a file is loaded, and then writes the maps back. So the file's time of change moving on,
# with its bytes the same, shows the program loaded exactly that file.
set -uo pipefail
mode=$1
binary=$(realpath "$2")
write_save=$(realpath "$3")
build_dir=${4:-}
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps the files loaded last in the user's settings: here never the real user's.
export XDG_CONFIG_HOME="$work/config"
mkdir "$work/saves"
"$write_save" "$work/saves/Rome.SAV" || exit 1
cp "$work/saves/Rome.SAV" "$work/original"
touch -d '2001-02-03 04:05:06' "$work/saves/Rome.SAV"
before=$(stat -c %Y "$work/saves/Rome.SAV")

case $mode in
  command-line)
    start=(bash -c 'cd "$1/saves" && exec "$2" Rome.SAV' start "$work" "$binary")
    ;;
  desktop-entry)
    prefix="$work/prefix"
    cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
    export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
    export XDG_CONFIG_DIRS="$work/config" PATH="$prefix/bin:$PATH"
    type=$(gio info -a standard::content-type "$work/saves/Rome.SAV" | sed -n 's/^ *standard::content-type: //p')
    if [ "$type" != application/x-civ2-savegame ]; then
      echo "the file manager sees the save as '$type', not application/x-civ2-savegame"
      exit 1
    fi
    start=(gio open "$work/saves/Rome.SAV")
    ;;
  *)
    echo "unknown mode $mode"
    exit 2
    ;;
esac

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "${@}" &
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tilewright$" 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    echo "no visible window titled Tilewright appeared"
    exit 1
  fi
  pid=$(xdotool getwindowpid "$window")
  sleep 1  # the load runs once the window is up
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers shift+Tab space
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || exit 0
    sleep 0.1
  done
  echo "OK did not end the program: no file was loaded"
  xdotool key --clearmodifiers Escape
  kill "$pid" 2>/dev/null
  exit 1
' open "${start[@]}" || exit 1

after=$(stat -c %Y "$work/saves/Rome.SAV")
if [ "$after" = "$before" ]; then
  echo "the file was not written back: it was not loaded"
  exit 1
fi
if ! cmp -s "$work/original" "$work/saves/Rome.SAV"; then
  echo "the file's bytes changed, though nothing was asked for"
  exit 1
fi
echo "loaded and written back through OK ($mode)"
