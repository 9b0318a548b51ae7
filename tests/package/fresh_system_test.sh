#!/usr/bin/env bash
# Runs as root inside a fresh minimal Debian 12 (scripts/test-package.sh makes it):
#   fresh_system_test.sh PACKAGE.deb SAVEGAME
# Installs the package with apt, which must bring everything it needs, and uses it as a user
# does: both programs on a savegame, with nothing else installed yet; then, with a virtual
# display, man and the desktop's file-type tools added, the manual pages, the window, and the
# file type and desktop entry as file managers see them; then apt remove, which must leave no
# file of the package behind. Prints one line a check and a summary; exits 1 if any failed.
set -uo pipefail
deb=$1
save=$2
export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)

passed=0
failed=0
pass() { echo "ok: $1"; passed=$((passed + 1)); }
fail() {
  echo "FAILED: $1"
  if [ -n "${2:-}" ]; then printf '%s\n' "$2" | sed 's/^/    | /'; fi
  failed=$((failed + 1))
}
# name, expected output (exactly), then the command; its exit code must be 0.
expect_output() {
  local name=$1 want=$2
  shift 2
  local got
  if got=$("$@" 2>&1) && [ "$got" = "$want" ]; then pass "$name"; else fail "$name" "$got"; fi
}
# Installs with apt and no recommended packages, so only what is declared comes along.
install_packages() {
  local log=$work/apt.log
  if ! apt-get install -y --no-install-recommends "$@" >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
}

echo "== Installing $(basename "$deb") with apt"
apt-get update >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
# apt, as a user types it; it warns that its output may change, which says nothing here.
if apt install -y --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
  pass "apt install $(basename "$deb"), its dependencies from Debian's archive"
else
  fail "apt install $(basename "$deb")" "$(cat "$work/install.log")"
  exit 1
fi
dpkg-query -L tilewright >"$work/files"
version=$(dpkg-query -W -f='${Version}' tilewright)

echo "== The programs, with nothing else installed"
expect_output "tilewright --version, with no display" "tilewright $version" tilewright --version
expect_output "tilewright-cli --version" "tilewright-cli $version" tilewright-cli --version
cp "$save" "$work/Rome.sav"
cd "$work"
info=$(tilewright-cli info Rome.sav 2>&1)
if [ "$(head -n 1 <<<"$info")" = "Rome.sav: version 49, 2 maps of 4 tiles each" ] &&
    grep -qx '  Pollution         2      2' <<<"$info"; then
  pass "tilewright-cli info"
else
  fail "tilewright-cli info" "$info"
fi
expect_output "tilewright-cli edit" "Rome.sav: map 1: 2 tiles changed
Rome.sav: map 2: 2 tiles changed" tilewright-cli edit Rome.sav --remove pollution --on pollution
if tilewright-cli info Rome.sav | grep -qx '  Pollution         0      0'; then
  pass "the edit is in the file"
else
  fail "the edit is in the file" "$(tilewright-cli info Rome.sav 2>&1)"
fi

echo "== With a virtual display, man and the desktop's file-type tools"
if install_packages xvfb xauth xdotool man-db xdg-utils libfile-mimeinfo-perl desktop-file-utils shared-mime-info; then
  pass "the tools installed"
else
  fail "the tools installed"
  exit 1
fi
for page in tilewright tilewright-cli; do
  text=$(MANWIDTH=80 man --warnings "$page" 2>"$work/man.err")
  if [ -s "$work/man.err" ]; then
    fail "man $page renders without warnings" "$(cat "$work/man.err")"
  elif grep -q "^SYNOPSIS" <<<"$text" && grep -q "^EXIT STATUS" <<<"$text" && grep -q "^EXAMPLES" <<<"$text" &&
      grep -q "^ *$page " <<<"$text"; then
    pass "man $page renders"
  else
    fail "man $page renders" "$(head -n 20 <<<"$text")"
  fi
done

# The window: started with the savegame, it must show its title; then Shift+Tab and Space,
# from Cancel where the focus starts, press OK, which is enabled only with a file loaded and
# writes the maps back: the file's time of change moves on with its bytes unchanged.
cp Rome.sav loaded.sav
touch -d '2001-02-03 04:05:06' loaded.sav
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
window_log=$work/window.log
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  tilewright loaded.sav 2>"$1" &
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tilewright$" 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then echo "no window titled Tilewright was shown"; exit 1; fi
  echo "shown: $(xdotool getwindowname "$window")"
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers shift+Tab space
  for _ in $(seq 1 100); do
    kill -0 $! 2>/dev/null || exit 0
    sleep 0.1
  done
  echo "OK did not end the program"
  kill $!
  exit 1
' window "$window_log" >"$work/window.out" 2>&1
window_code=$?
if grep -qx "shown: Tilewright" "$work/window.out"; then
  pass "the window starts under Xvfb and shows its title"
else
  fail "the window starts under Xvfb and shows its title" "$(cat "$work/window.out" "$window_log")"
fi
if [ "$window_code" -eq 0 ] && [ "$(stat -c %Y loaded.sav)" != "$(date -d '2001-02-03 04:05:06' +%s)" ] &&
    cmp -s Rome.sav loaded.sav; then
  pass "the window loaded the savegame and OK wrote it back unchanged"
else
  fail "the window loaded the savegame and OK wrote it back unchanged" "$(cat "$work/window.out" "$window_log")"
fi

# The file type, by name and by the bytes a savegame starts with, and the program that opens it.
cp Rome.sav no-extension
for file in Rome.sav no-extension; do
  expect_output "xdg-mime query filetype $file" application/x-civ2-savegame xdg-mime query filetype "$file"
done
expect_output "xdg-mime query default of the file type" tilewright.desktop \
  xdg-mime query default application/x-civ2-savegame
if grep -q "^application/x-civ2-savegame=.*tilewright.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null; then
  pass "the desktop entry is registered for the file type"
else
  fail "the desktop entry is registered for the file type" "$(cat /usr/share/applications/mimeinfo.cache 2>&1)"
fi

echo "== apt remove"
if apt remove -y tilewright >"$work/remove.log" 2>&1; then
  pass "apt remove tilewright"
else
  fail "apt remove tilewright" "$(cat "$work/remove.log")"
fi
left=()
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then left+=("$path"); fi
done <"$work/files"
for dir in /usr/share/doc/tilewright; do
  if [ -e "$dir" ]; then left+=("$dir"); fi
done
if [ ${#left[@]} -eq 0 ]; then
  pass "no file of the package is left"
else
  fail "no file of the package is left" "$(printf '%s\n' "${left[@]}")"
fi
status=$(dpkg-query -W -f='${db:Status-Abbrev}' tilewright 2>/dev/null)
if [ -z "$status" ]; then
  pass "dpkg no longer knows the package (no configuration left)"
else
  fail "dpkg no longer knows the package (no configuration left)" "dpkg-query: '$status'"
fi
filetype=$(xdg-mime query filetype no-extension 2>&1)
default=$(xdg-mime query default application/x-civ2-savegame 2>&1)
if [ "$filetype" != application/x-civ2-savegame ] && [[ "$default" != *tilewright* ]]; then
  pass "the file type and its program are no longer registered"
else
  fail "the file type and its program are no longer registered" "filetype: $filetype; default: $default"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
