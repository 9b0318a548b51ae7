#!/usr/bin/env bash
# Takes the README's pictures of both windows, each with a two-map savegame loaded, the second
# map's tab selected and a request picked (Irrigation and Pollution on Ocean):
#   docs/window-windows.png  tilewright.exe under wine on Xvfb, taken by the real-input test's
#                            own run (tests/app_win32/real_input_test.sh), with the mouse; the
#                            same run takes docs/menus-windows.png (the Edit menu after an Apply)
#                            and docs/map-windows.png (the map window);
#   docs/window-linux.png    the Qt window on Xvfb, the same request picked with the keyboard.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build windows screenshots

windows=build/test-windows
cmake -S . -B "$windows" -G Ninja --toolchain cmake/toolchain-mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILEWRIGHT_WERROR=ON -DTILEWRIGHT_WINDOW=OFF -DTILEWRIGHT_BENCHMARK=OFF >/dev/null
cmake --build "$windows" --target tilewright input_test_save --parallel "$(nproc)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target tilewright --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX="$PWD/$windows/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  windows=$1 work=$2
  wineserver -p
  trap "wineserver -k" EXIT
  bash scripts/wine-prefix.sh "$WINEPREFIX"
  bash tests/app_win32/real_input_test.sh "$windows/src/app_win32/tilewright.exe" \
    "$windows/tests/app_win32/input_test_save.exe" docs

  wine=(wine)
  if setarch x86_64 -R true 2>/dev/null; then wine=(setarch x86_64 -R wine); fi
  "${wine[@]}" "$windows/tests/app_win32/input_test_save.exe" write "$work/Rome.sav"
  build/release/src/app/tilewright "$work/Rome.sav" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tilewright$" | head -n 1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The tab Map 2, at the design'"'"'s place scaled as the window is.
  xdotool mousemove --window "$window" $((237 * WIDTH / 329)) $((68 * WIDTH / 329)) click 1
  xdotool windowfocus --sync "$window"
  # From Cancel, where the focus starts, to the left list, whose first row is current:
  # Irrigation, and Pollution added.
  xdotool key --delay 50 Tab Down Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+space
  # The right list: Ocean.
  xdotool key --delay 50 Tab $(printf "Down %.0s" $(seq 1 10))
  xdotool mousemove --window "$window" $((320 * WIDTH / 329)) $((300 * WIDTH / 329))
  sleep 0.5
  import -window "$window" docs/window-linux.png
  xdotool key Escape
  wait "$pid"
' screenshots "$windows" "$work"

for picture in docs/window-windows.png docs/menus-windows.png docs/map-windows.png docs/window-linux.png; do
  convert "$picture" -strip "$picture"
  echo "$picture: $(identify -format "%w x %h" "$picture"), $(($(stat -c %s "$picture") / 1024)) KiB"
done
