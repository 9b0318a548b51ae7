#!/usr/bin/env bash
# The system calls of an edit, as the system sees them: the write-back writes into the save file,
# then flushes it to the disk (fdatasync, or fsync) after its last write and before the file is
# closed, so that an edit reported as done survives a crash of the system or a power cut.
set -euo pipefail
helper=$1
if ! command -v strace >/dev/null; then
  echo "strace is missing: ./scripts/setup.sh test installs it"
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file=$dir/game.sav
"$helper" make "$file"
cp "$file" "$dir/before.sav"

# LeakSanitizer cannot work under ptrace: the traced run of a sanitized build goes without it.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -qq -s 1 -e trace=openat,pwrite64,write,fdatasync,fsync,close -o "$dir/calls.log" "$helper" edit "$file"
if cmp -s "$file" "$dir/before.sav"; then
  echo "the edit changed nothing on disk"
  exit 1
fi

# The save file's descriptor, from the one open that the edit makes of it; then, on that
# descriptor in order: each write, each flush, the close.
awk -v path="\"$file\"" '
  /openat\(/ && index($0, path) && /O_RDWR/ { n = split($0, parts, "= "); fd = parts[n] + 0; next }
  fd == "" { next }
  $0 ~ "(pwrite64|write)\\(" fd "," { written = NR; writes++ }
  $0 ~ "(fdatasync|fsync)\\(" fd "\\) += 0" { if (written && NR > written) flushed = NR }
  $0 ~ "close\\(" fd "\\)" { closed = NR; exit }
  END {
    if (fd == "") { print "the edit never opened the save file for writing"; exit 1 }
    if (!writes) { print "nothing was written to the save file"; exit 1 }
    if (!flushed) { print "no fdatasync or fsync of the save file after its last write"; exit 1 }
    if (closed && closed < flushed) { print "the save file was closed before it was flushed"; exit 1 }
    printf "%d writes to descriptor %d, then a flush\n", writes, fd
  }
' "$dir/calls.log" || { cat "$dir/calls.log"; exit 1; }
