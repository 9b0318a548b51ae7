#!/usr/bin/env bash
# Prepares a wine prefix for running the Windows programs' windows, on the display in DISPLAY:
#   scripts/wine-prefix.sh PREFIX
# - filled by wineboot while the display is there, so that wine draws its windows on X;
# - windows not left to a window manager: without one (as on Xvfb) wine would wait two seconds
#   for it at every dialog that closes; wine draws their title bars and borders itself;
# - Tahoma and Marlett from Debian's fonts-wine in the prefix's Fonts folder, where wine looks
#   for them as Windows does: the dialogs' font and the title bar's buttons.
# Safe to run again: a prepared prefix is only started (wine's own background programs, on this
# display), which takes a second. Uses the wine server already running.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${DISPLAY:-}" ]; then
  echo "wine-prefix.sh: no DISPLAY: the prefix must be made on the display its windows use" >&2
  exit 1
fi
fixed_layout=()
if setarch x86_64 -R true 2>/dev/null; then fixed_layout=(setarch x86_64 -R); fi
mkdir -p "$prefix"
# Fills the prefix the first time, in about ten seconds.
"${fixed_layout[@]}" wineboot >/dev/null 2>&1 </dev/null
if [ -f "$prefix/.tilewright-prepared" ]; then exit 0; fi
"${fixed_layout[@]}" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
fonts=/usr/share/wine/fonts
for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
  if [ -f "$fonts/$font" ]; then cp "$fonts/$font" "$prefix/drive_c/windows/Fonts/"; fi
done
touch "$prefix/.tilewright-prepared"
