#!/usr/bin/env bash
# Tries the Debian package on a fresh Debian 12, as a user would install it: makes the package
# (scripts/package.sh deb, lintian included), makes a minimal Debian 12 with debootstrap in
# build/test-package/system, and there installs the package with apt, which brings what it
# depends on, then runs tests/package/fresh_system_test.sh: both programs, the manual pages, the
# window on a virtual display, the desktop entry and file type, and apt remove.
# Not part of scripts/test.sh: it downloads a whole system (about 150 MB) and takes minutes.
# Run as root (debootstrap and chroot need it); DEBIAN_MIRROR chooses the mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then exec sudo -- bash "$0" "$@"; fi
  echo "test-package.sh makes a system with debootstrap and enters it with chroot: run it as root" >&2
  exit 1
fi
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
started=$SECONDS

bash scripts/setup.sh package-test
bash scripts/package.sh deb
deb=$(ls -t dist/tilewright_*_amd64.deb | head -n 1)

# The savegame comes from the test support's builder, built in the tests' own release build.
cmake --preset test-normal >/dev/null
cmake --build --preset test-normal --target write_test_save --parallel "$(nproc)" >/dev/null

work=build/test-package
system=$work/system
# A system left by a run that was stopped: nothing may still be mounted in it when it goes.
if [ -d "$system" ]; then
  if grep -q " $(realpath "$system")/" /proc/mounts; then
    echo "Something is still mounted in $system; unmount it first." >&2
    exit 1
  fi
  rm -rf "$system"
fi
mkdir -p "$work"
echo "Making a fresh Debian 12 (debootstrap --variant=minbase bookworm) in $system ..."
if ! debootstrap --variant=minbase bookworm "$system" "$mirror" >"$work/debootstrap.log" 2>&1; then
  cat "$work/debootstrap.log"
  echo "debootstrap failed (log: $work/debootstrap.log)" >&2
  exit 1
fi
echo "  $(du -sh "$system" | cut -f1) on disk, made in $((SECONDS - started)) s since the start."

# What the test uses, where the system's root user finds it.
mkdir -p "$system/root/test"
cp "$deb" "$system/root/test/"
cp tests/package/fresh_system_test.sh "$system/root/test/"
build/test-normal/tests/app/write_test_save "$system/root/test/Rome.sav"
# No service of a package may start inside the test system.
printf '#!/bin/sh\nexit 101\n' >"$system/usr/sbin/policy-rc.d"
chmod 755 "$system/usr/sbin/policy-rc.d"

# The system's own /proc and /dev/shm, mounted in a mount namespace of this command alone: they
# go away with it, however the command ends, and never show on the host.
set +e
unshare --mount --propagation private bash -c '
  system=$1 deb=$2
  mount -t proc proc "$system/proc" && mount -t tmpfs -o mode=1777 shm "$system/dev/shm" || exit 1
  exec chroot "$system" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb bash /root/test/fresh_system_test.sh "/root/test/$deb" /root/test/Rome.sav
' test-package "$system" "$(basename "$deb")" 2>&1 | tee "$work/test.log"
result=${PIPESTATUS[0]}
set -e
echo "Tried $deb on a fresh Debian 12 in $((SECONDS - started)) s in all (log: $work/test.log)."
exit "$result"
