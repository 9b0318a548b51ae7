#!/usr/bin/env bash
# Drives tilewright.exe under wine with real input: mouse and keys through the X server, as a
# user gives them. Browse..., a path typed into the open-file dialog, rows picked with plain,
# Shift and Ctrl clicks on both maps, Apply; Undo through the Edit menu (Alt+E, then U), Redo
# and Undo by their keys; then Remove chosen in the drop-down list with the keyboard, rows, the
# map window shown with Ctrl+M, an area dragged on it with the mouse and cleared with a click, the
# window hidden with Esc, OK. After each the bytes on disk are checked.
#   real_input_test.sh TILEWRIGHT_EXE INPUT_TEST_SAVE_EXE [PICTURES_FOLDER]
# Runs on the display in DISPLAY, in the wine prefix in WINEPREFIX (scripts/test-windows.sh sets
# both); with PICTURES_FOLDER, it also takes the README's pictures there: window-windows.png (the
# window with the rows picked), menus-windows.png (the Edit menu after Apply) and
# map-windows.png (the map window, with the tiles a request would change marked).
set -uo pipefail
program=$1
save_tool=$2
pictures=${3:-}

wine=(wine)
if setarch x86_64 -R true 2>/dev/null; then wine=(setarch x86_64 -R wine); fi
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

"${wine[@]}" "$save_tool" write "$work/Rome.sav" || fail "could not write the save file"
path=$(winepath -w "$work/Rome.sav" 2>/dev/null)

"${wine[@]}" "$program" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tilewright$' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window titled Tilewright appeared"
# The client area is the design's 329 x 361 pixels at 96 DPI, inside the border and title bar
# that wine draws.
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$(((WIDTH - 329) / 2))
top=$((HEIGHT - 361 - left))
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] || fail "the window is ${WIDTH}x${HEIGHT}, smaller than its client area"

# A click at a point of the client area, with keys held if given ("shift", "ctrl").
click() {
  local x=$1 y=$2 held=${3:-}
  xdotool mousemove --window "$window" $((left + x)) $((top + y))
  if [ -n "$held" ]; then xdotool keydown "$held"; fi
  xdotool click 1
  if [ -n "$held" ]; then xdotool keyup "$held"; fi
  sleep 0.3
}
# A row of lstApply (left) or lstImprove (right): rows of 13 pixels from 2 below the list's top.
row() {
  local list=$1 index=$2 held=${3:-}
  local x=80
  if [ "$list" = right ]; then x=240; fi
  click "$x" $((136 + 2 + 13 * index + 6)) "$held"
}
# Whether the file holds what stage $1 leaves; else the test fails, saying $2.
check() {
  "${wine[@]}" "$save_tool" check "$work/Rome.sav" "$1" || fail "$2"
}
# Waits until no window of this title is shown.
wait_gone() {
  for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

sleep 1
click 284 34  # Browse...
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Open$' 2>/dev/null | head -n 1)
[ -n "$dialog" ] || fail "Browse... showed no open-file dialog"
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool type --delay 15 "$path"
xdotool key Return
wait_gone '^Open$' || fail "the dialog did not take the typed path"
sleep 0.5

# Map 1: Road on Plains to Forest.
row left 4
row right 1
row right 3 shift
# Map 2: Irrigation and Pollution on Ocean.
click 237 68  # the tab Map 2
row left 2
row left 7 ctrl
row right 10
if [ -n "$pictures" ]; then
  xdotool mousemove --window "$window" $((left + 320)) $((top + 300))
  sleep 0.5
  import -window "$window" "$pictures/window-windows.png" || fail "no picture of the window"
fi
click 204 340  # Apply
sleep 1
check 1 "Apply did not write what was asked"

# Undo through the Edit menu, opened by its access key; then Redo and Undo by their shortcuts.
xdotool key alt+e
sleep 0.5
if [ -n "$pictures" ]; then
  # The window's top with the menu open below its title, which may reach past the window's side.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "$((WIDTH + 160))x$((HEIGHT / 2))+$X+$Y" +repage "$pictures/menus-windows.png" ||
    fail "no picture of the menu"
fi
xdotool key u
sleep 0.5
check 0 "Alt+E, U did not undo the Apply"
xdotool key ctrl+y
sleep 0.5
check 1 "Ctrl+Y did not redo the Apply"
xdotool key ctrl+z
sleep 0.5
check 0 "Ctrl+Z did not undo the Apply"
xdotool key ctrl+y
sleep 0.5
check 1 "Ctrl+Y did not redo the Apply again"

# Still on map 2: Remove, chosen with the keyboard in the opened drop-down list; Pollution from
# Grassland.
click 60 114
xdotool key Down Return
sleep 0.3
row left 7
row right 2

# The map window, beside the window, shows map 2 with the tiles Remove would change marked.
xdotool key ctrl+m
map=$(timeout 30 xdotool search --sync --onlyvisible --name '^Map 2 - Rome.sav$' 2>/dev/null | head -n 1)
[ -n "$map" ] || fail "Ctrl+M showed no map window for map 2"
sleep 0.5
# The pointer over the map tells the tile under it in the status line.
xdotool mousemove --window "$map" 120 90
sleep 0.5
# A drag with the left button limits the request to the tiles between its ends, outlined in
# yellow over the map (the legend shows the colour too, so the outline is what the drag adds).
yellow_pixels() {
  import -window "$map" png:- | convert - -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
    -colorspace gray -format '%[fx:int(mean*w*h+0.5)]' info:
}
before=$(yellow_pixels)
xdotool mousemove --window "$map" 70 120
xdotool mousedown 1
xdotool mousemove --window "$map" 110 150
xdotool mousemove --window "$map" 150 175
xdotool mouseup 1
sleep 0.5
dragged=$(yellow_pixels)
[ "$dragged" -ge $((before + 100)) ] || fail "a drag on the map drew no outline ($before yellow pixels before, $dragged after)"
if [ -n "$pictures" ]; then import -window "$map" "$pictures/map-windows.png" || fail "no picture of the map window"; fi
# A click clears the area; then Esc in the map window hides it, and the program goes on.
xdotool click 1
sleep 0.5
[ "$(yellow_pixels)" -eq "$before" ] || fail "a click on the map did not clear the outline"
xdotool key Escape
wait_gone '^Map 2 - Rome.sav$' || fail "Esc did not hide the map window"
kill -0 "$pid" 2>/dev/null || fail "Esc in the map window ended the program"
sleep 0.3

click 44 340  # OK
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "OK did not end the program"
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
check 2 "OK did not write what was asked"
echo "Browse..., typed path, clicks on both maps, Apply, Undo and Redo, the map window and OK: the file holds what was asked"
