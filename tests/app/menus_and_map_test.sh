#!/usr/bin/env bash
# Drives the real program on a real X server with real keys and mouse (xdotool): a world of two
# maps loaded from the command line, the map window shown with Ctrl+M, a request picked with the
# keyboard and seen marked in the map window's pixels at once, limited by a drag of the mouse to the
# area outlined in yellow and given the whole map back by Esc, Apply, then Undo through the Edit
# menu (Alt+E, U) and Redo by Ctrl+Y, with the bytes on disk compared after each; Esc in the map
# window hides it and the program goes on; Esc in the main window ends the program though the map
# window is open. A second run opens the same file again through File > Open Recent.
#   menus_and_map_test.sh TILEWRIGHT WRITE_TEST_SAVE COUNT_PIXELS [PICTURE_FOLDER]
# With PICTURE_FOLDER, it also takes the README's pictures of the map window and of the Edit menu
# there (map-window-linux.png, menus-linux.png) with ImageMagick's import.
set -uo pipefail
binary=$(realpath "$1")
write_save=$(realpath "$2")
count_pixels=$(realpath "$3")
pictures=${4:-}
[ -n "$pictures" ] && pictures=$(realpath "$pictures")
unset QT_QPA_PLATFORM

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The files loaded last are kept in the user's settings: here in a folder of the test's own.
export XDG_CONFIG_HOME="$work/config"
"$write_save" --world "$work/Rome.sav" || exit 1
cp "$work/Rome.sav" "$work/original"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  binary=$1 work=$2 count_pixels=$3 pictures=$4
  fail() { echo "FAILED: $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
  # Waits until a window of this title is shown, and prints it.
  shown() { timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
  gone() {
    for _ in $(seq 1 50); do
      [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
      sleep 0.1
    done
    return 1
  }
  ended() {
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
    return 1
  }
  # The pixels of the colour that marks the tiles a request would change, in a window (its
  # legend has a swatch of it).
  marked() { "$count_pixels" "$1" FF00FF; }
  # The pixels of the colour of the outline of the area dragged on the map (and of its swatch).
  outlined() { "$count_pixels" "$1" FFFF00; }
  keys() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.5; }

  cd "$work"
  "$binary" Rome.sav &
  pid=$!
  main=$(shown "^Tilewright$")
  [ -n "$main" ] || fail "no window titled Tilewright appeared"
  sleep 1  # the load runs once the window is up
  xdotool windowfocus --sync "$main"
  keys ctrl+m
  map=$(shown "^Map 1 - .*/Rome.sav$")
  [ -n "$map" ] || fail "Ctrl+M showed no map window titled \"Map 1 - (the path)\""
  sleep 0.5
  unmarked=$(marked "$map")

  # From Cancel, where the focus is: Road in the left list, Grassland in the right one.
  xdotool windowfocus --sync "$main"
  keys Tab Down Down Down Down Tab Down Down
  count=$(marked "$map")
  [ "$count" -gt "$unmarked" ] || fail "the map window marks no tile for Road on Grassland"
  echo "the request marks $((count - unmarked)) pixels"

  # A drag with the left button over part of the map limits the request to it: the area is
  # outlined in yellow and fewer tiles are marked.
  legend=$(outlined "$map")  # its swatch in the legend
  xdotool mousemove --window "$map" 40 130 mousedown 1
  for step in 1 2 3 4; do xdotool mousemove --window "$map" $((40 + step * 35)) $((130 + step * 20)); sleep 0.1; done
  xdotool mouseup 1
  sleep 0.5
  [ "$(outlined "$map")" -gt "$legend" ] || fail "a drag on the map drew no yellow outline"
  inside=$(marked "$map")
  [ "$inside" -lt "$count" ] && [ "$inside" -gt "$unmarked" ] ||
    fail "after the drag $((inside - unmarked)) pixels are marked, of $((count - unmarked)) without it"
  echo "limited to the area dragged, the request marks $((inside - unmarked)) pixels"
  if [ -n "$pictures" ]; then
    xdotool mousemove --window "$map" 110 170
    sleep 0.5
    import -window "$map" "$pictures/map-window-linux.png"
  fi
  # Esc in the map window clears the area, and the window stays.
  xdotool windowfocus --sync "$map"
  keys Escape
  [ "$(outlined "$map")" -eq "$legend" ] || fail "Esc left the outline"
  [ "$(marked "$map")" -eq "$count" ] || fail "Esc did not give the request the whole map back"
  [ -n "$(xdotool search --onlyvisible --name "^Map 1 - .*/Rome.sav$")" ] || fail "the first Esc hid the map window"

  # Apply: the combo, then Apply, from the right list.
  xdotool windowfocus --sync "$main"
  keys Tab Tab space
  cmp -s Rome.sav original && fail "Apply wrote nothing"
  cp Rome.sav applied
  [ "$(marked "$map")" -eq "$unmarked" ] || fail "tiles are still marked after Apply"

  keys alt+e
  if [ -n "$pictures" ]; then
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$pictures/menus-linux.png"
  fi
  keys u
  cmp -s Rome.sav original || fail "Alt+E, U did not put the bytes back as they were"
  keys ctrl+y
  cmp -s Rome.sav applied || fail "Ctrl+Y did not write the Apply again"

  xdotool windowfocus --sync "$map"
  keys Escape
  gone "^Map 1 - .*/Rome.sav$" || fail "Esc in the map window did not hide it"
  kill -0 "$pid" 2>/dev/null || fail "Esc in the map window ended the program"
  xdotool windowfocus --sync "$main"
  keys ctrl+m
  [ -n "$(shown "^Map 1 - .*/Rome.sav$")" ] || fail "Ctrl+M did not show the map window again"
  xdotool windowfocus --sync "$main"
  keys Escape
  ended || fail "Esc in the main window did not end the program while the map window was open"
  wait "$pid" || fail "the program ended with code $?"
  pid=

  # Started anew, without a file: File > Open Recent > 1, then OK writes the file back.
  grep -q "Rome.sav" "$XDG_CONFIG_HOME/Tilewright/Tilewright.conf" || fail "the file loaded is not kept in the settings"
  touch -d "2001-02-03 04:05:06" Rome.sav
  before=$(stat -c %Y Rome.sav)
  "$binary" &
  pid=$!
  main=$(shown "^Tilewright$")
  [ -n "$main" ] || fail "no window titled Tilewright appeared the second time"
  sleep 1
  xdotool windowfocus --sync "$main"
  keys alt+f r 1
  keys shift+Tab space
  ended || fail "OK did not end the program: Open Recent loaded no file"
  [ "$(stat -c %Y Rome.sav)" != "$before" ] || fail "the file of Open Recent was not written back"
  cmp -s Rome.sav applied || fail "OK changed the bytes, though nothing was asked for"
  echo "menus, the map window and Open Recent work with real input"
' menus "$binary" "$work" "$count_pixels" "$pictures"
