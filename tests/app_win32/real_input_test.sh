#!/usr/bin/env bash
# Drives tilewright.exe under wine with real input: mouse and keys through the X server, as a
# user gives them. Browse..., a path typed into the open-file dialog, rows picked with plain,
# Shift and Ctrl clicks on both maps, Apply; then Remove chosen in the drop-down list with the
# keyboard, rows, OK. After each the bytes on disk are checked.
#   real_input_test.sh TILEWRIGHT_EXE INPUT_TEST_SAVE_EXE [SCREENSHOT.png]
# Runs on the display in DISPLAY, in the wine prefix in WINEPREFIX (scripts/test-windows.sh sets
# both); with SCREENSHOT, it also takes a picture of the window with the rows picked.
set -uo pipefail
program=$1
save_tool=$2
screenshot=${3:-}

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
if [ -n "$screenshot" ]; then
  xdotool mousemove --window "$window" $((left + 320)) $((top + 300))
  sleep 0.5
  import -window "$window" "$screenshot" || fail "no screenshot"
fi
click 204 340  # Apply
sleep 1
"${wine[@]}" "$save_tool" check "$work/Rome.sav" 1 || fail "Apply did not write what was asked"

# Still on map 2: Remove, chosen with the keyboard in the opened drop-down list.
click 60 114
xdotool key Down Return
sleep 0.3
row left 7
row right 10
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
"${wine[@]}" "$save_tool" check "$work/Rome.sav" 2 || fail "OK did not write what was asked"
echo "Browse..., typed path, clicks on both maps, Apply and OK: the file holds what was asked"
