#!/usr/bin/env bash
# Takes the README's pictures of both windows, each with a two-map savegame loaded, the second
# map's tab selected and a request picked (Irrigation and Pollution on Ocean), and of each
# window's map window and menus:
#   docs/window-windows.png  tilewright.exe under wine on Xvfb, taken by the real-input test's
#                            own run (tests/app_win32/real_input_test.sh), with the mouse; the
#                            same run takes docs/menus-windows.png (the Edit menu after an Apply)
#                            and docs/map-windows.png (the map window);
#   docs/window-linux.png    the Qt window on Xvfb, the same request picked with the keyboard;
#   docs/map-window-linux.png, docs/menus-linux.png
#                            the map window with a request marked and the Edit menu after an
#                            Apply, taken by the Linux real-input test's own run
#                            (tests/app/menus_and_map_test.sh), in the release build of the tests.
# Usage: scripts/screenshots.sh [linux|windows] (both unless one is named)
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-both}
bash scripts/setup.sh test screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$PWD/build/test-windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program keeps the files loaded last in the user's settings: here not the user's.
export XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
pictures=()

if [ "$which" != linux ]; then
  windows=build/test-windows
  cmake --preset test-windows >/dev/null
  cmake --build --preset test-windows --target tilewright input_test_save --parallel "$(nproc)"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    windows=$1
    wineserver -p
    trap "wineserver -k" EXIT
    bash scripts/wine-prefix.sh "$WINEPREFIX"
    bash tests/app_win32/real_input_test.sh "$windows/src/app_win32/tilewright.exe" \
      "$windows/tests/app_win32/input_test_save.exe" docs
  ' screenshots "$windows"
  pictures+=(docs/window-windows.png docs/menus-windows.png docs/map-windows.png)
fi

if [ "$which" != windows ]; then
  # The tests' release build, as scripts/test.sh configures it.
  linux=build/test-normal
  cmake --preset test-normal >/dev/null
  cmake --build --preset test-normal --target tilewright write_test_save count_pixels --parallel "$(nproc)"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    linux=$1 work=$2
    "$linux/tests/app/write_test_save" --world "$work/Rome.sav"
    "$linux/src/app/tilewright" "$work/Rome.sav" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tilewright$" | head -n 1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The design lies below the menu bar, at the bottom of the window, scaled as the window is.
    at() { echo $(($1 * WIDTH / 329)) $((HEIGHT - (361 - $2) * WIDTH / 329)); }
    # The tab Map 2.
    xdotool mousemove --window "$window" $(at 237 68) click 1
    xdotool windowfocus --sync "$window"
    # From Cancel, where the focus starts, to the left list, whose first row is current:
    # Irrigation, and Pollution added.
    xdotool key --delay 50 Tab Down Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+space
    # The right list: Ocean.
    xdotool key --delay 50 Tab $(printf "Down %.0s" $(seq 1 10))
    xdotool mousemove --window "$window" $(at 320 300)
    sleep 0.5
    import -window "$window" docs/window-linux.png
    xdotool key Escape
    wait "$pid"
  ' screenshots "$linux" "$work"
  bash tests/app/menus_and_map_test.sh "$linux/src/app/tilewright" "$linux/tests/app/write_test_save" \
    "$linux/tests/app/count_pixels" docs
  pictures+=(docs/window-linux.png docs/map-window-linux.png docs/menus-linux.png)
fi

for picture in "${pictures[@]}"; do
  convert "$picture" -strip "$picture"
  echo "$picture: $(identify -format "%w x %h" "$picture"), $(($(stat -c %s "$picture") / 1024)) KiB"
done
