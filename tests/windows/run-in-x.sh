#!/bin/sh
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine on an X server of its own, as a user's
# desktop would show it: run-in-x.sh PREFIX DPI PROGRAM [ARGUMENTS...]
# The prefix is made on first use; DPI is the screens' density the prefix
# is set to before the program starts (Wine's LogPixels). The X server and
# every Wine process of the prefix end with the program.
set -u
prefix=$1
dpi=$2
shift 2
export WINEPREFIX="$prefix"
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
export WINEARCH=win64
unset WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver

displayfile=$(mktemp)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$displayfile" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$displayfile")"
rm -f "$displayfile"

finish() {
    "$wineserver" -k 2>/dev/null
    kill "$xserver" 2>/dev/null
    wait "$xserver" 2>/dev/null
}
trap finish EXIT

# Start from a quiet prefix, so that every Wine process below has this X
# server and this density.
"$wineserver" -k 2>/dev/null
"$wineserver" -w
[ -d "$prefix/drive_c" ] || "$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$wine" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
    /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$wineserver" -w

"$wine" "$@"
