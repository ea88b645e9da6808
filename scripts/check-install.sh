#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs a release's Debian package as a user does, with apt-get, which
# takes what it depends on from the running release, and starts the
# installed program under an X server of its own: check-install.sh DEB
# It passes once the program's window is on the screen. The package is made
# on the older release (Debian 12) and installs on the newer (13) too; this
# is how that is checked, on a new machine of either. The package stays
# installed.
set -euo pipefail
deb=$(realpath "${1:?usage: check-install.sh DEB}")
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$DIVISALIX_ROOT/scripts/xserver.sh"

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
# What the check itself uses: an X server, and xdotool to find the window.
install_missing xvfb xdotool
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb"
. /etc/os-release
echo "Installed $(dpkg-query -W -f='${Package} ${Version}' divisalix) on $PRETTY_NAME"

start_xserver 1024x768
/usr/bin/divisalix >"$xserver_work/program.log" 2>&1 &
program=$!
xserver_pids+=("$program")
# xdotool --sync waits for the window itself; the timeout only bounds a
# program that never shows one.
if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Divisalix$' | head -n 1) || [ -z "$window" ]; then
    echo "FAIL: the installed program showed no window" >&2
    cat "$xserver_work/program.log" >&2
    exit 1
fi
kill -0 "$program" 2>/dev/null || { echo "FAIL: the installed program has ended" >&2; exit 1; }
echo "The installed program shows its window: $(xdotool getwindowname "$window") ($(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'))"
