#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs from it: the
# program, the desktop entry, the file type, the AppStream description and the icons, each
# accepted by Debian's own validators; and that GLib, as file managers use it, recognises a
# Civilization II file by name and by content and offers Tilewright to open it.
set -uo pipefail
build_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  exit 1
fi

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
run_check() {  # name, then a command that must succeed
  local name=$1
  shift
  local output
  if output=$("$@" 2>&1); then echo "ok: $name"; else fail "$name"; printf '%s\n' "$output" | sed 's/^/    | /'; fi
}

share="$prefix/share"
desktop="$share/applications/tilewright.desktop"
metainfo="$share/metainfo/org.tilewright.tilewright.metainfo.xml"
mime="$share/mime/packages/tilewright.xml"

for program in tilewright tilewright-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
  [ -f "$share/man/man1/$program.1.gz" ] || fail "the manual page of $program is missing"
done
for file in copyright changelog.gz; do
  [ -f "$share/doc/tilewright/$file" ] || fail "share/doc/tilewright/$file is missing"
done
for file in "$desktop" "$metainfo" "$mime" "$share/icons/hicolor/scalable/apps/tilewright.svg"; do
  [ -f "$file" ] || fail "${file#"$prefix/"} is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/tilewright.png"
  # A PNG's width and height are big-endian words at bytes 16 and 20.
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | tr -s ' ' | sed 's/^ //')
  word="$((size >> 24 & 255)) $((size >> 16 & 255)) $((size >> 8 & 255)) $((size & 255))"
  [ "$dimensions" = "$word $word" ] || fail "icon ${size}x${size} is missing or not that size ($dimensions)"
done

run_check "desktop-file-validate" desktop-file-validate "$desktop"
run_check "appstreamcli validate" appstreamcli validate --no-net "$metainfo"
run_check "xmllint (file type)" xmllint --noout "$mime"
grep -qx 'Exec=tilewright %f' "$desktop" || fail "the desktop entry does not pass the file on: $(grep ^Exec= "$desktop")"
grep -qx 'MimeType=application/x-civ2-savegame;' "$desktop" || fail "the desktop entry does not name the file type"
# update-mime-database ran as part of the install and compiled the type.
[ -f "$share/mime/application/x-civ2-savegame.xml" ] || fail "the file type was not compiled into $share/mime"

# What a file manager sees, through GLib and only this prefix's data (GLib lists a program only
# when it finds the program on the PATH).
export PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_CONFIG_DIRS="$work/config"
mkdir "$work/files"
printf 'CIVILIZE\0\032\047\000' >"$work/files/header"
for name in ROME.SAV europe.scn game.hot net.net custom.alt no-extension; do
  cp "$work/files/header" "$work/files/$name"
done
for name in ROME.SAV europe.scn game.hot net.net custom.alt no-extension; do
  type=$(gio info -a standard::content-type "$work/files/$name" 2>&1 | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-civ2-savegame ] || fail "$name is seen as '$type'"
done
default=$(gio mime application/x-civ2-savegame 2>&1 | head -n 1)
[[ "$default" == *"tilewright.desktop"* ]] || fail "no default program for the file type: $default"

if [ "$failures" -eq 0 ]; then echo "ok: installed tree"; fi
[ "$failures" -eq 0 ]
