#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The program started with displays that answer nothing: a DISPLAY naming no
# X server, a WAYLAND_DISPLAY whose socket nobody listens on. It must say so
# in one Spanish sentence and end with status 1, never abort in Qt; beside a
# display that answers, it must use that one.
#   display_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
advice="; inícielo desde una sesión de escritorio o, sin ella, así: xvfb-run divisalix"

# A display number no X server has here: :199 unless one is running there.
dead=199
while [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

# A Wayland socket left behind by a compositor that has gone: the file is
# there, nothing listens.
runtime=$xserver_work/runtime
mkdir -m 700 "$runtime"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-gone"

# refused EXPECTED VARIABLE=VALUE...: the program, with only those display
# variables, says EXPECTED and ends with status 1.
refused() {
    local expected=$1 said status
    shift
    set +e
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" \
        timeout 20 "$program" 2>&1)
    status=$?
    set -e
    [ $status -eq 1 ] && [ "$said" = "$expected" ] || fail "with $*: status $status, said: $said"
    echo "ok: refused with ${*:-no display variable}"
}

refused "divisalix: ninguna pantalla gráfica responde (DISPLAY=:$dead)$advice" DISPLAY=":$dead"
refused "divisalix: ninguna pantalla gráfica responde (WAYLAND_DISPLAY=wayland-gone)$advice" \
    WAYLAND_DISPLAY=wayland-gone
refused "divisalix: ninguna pantalla gráfica responde (WAYLAND_DISPLAY=$runtime/none)$advice" \
    WAYLAND_DISPLAY="$runtime/none"
refused "divisalix: ninguna pantalla gráfica responde (DISPLAY=:$dead, WAYLAND_DISPLAY=wayland-gone)$advice" \
    DISPLAY=":$dead" WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland
refused "divisalix: no hay ninguna pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas)$advice"

# shows VARIABLE=VALUE...: the program shows its window on the X server.
shows() {
    local pid
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>"$xserver_work/program.log" &
    pid=$!
    for _ in $(seq 200); do
        if xwininfo -root -tree | grep -qF '"Divisalix": ('; then
            kill "$pid"
            wait "$pid" || true
            echo "ok: shown with $*"
            return
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    fail "with $*, no window on the X server; the program said: $(cat "$xserver_work/program.log")"
}

start_xserver 640x480
# A dead Wayland socket beside a live X server, even in what calls itself a
# Wayland session: the X server is used.
shows WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland

# A platform given explicitly is Qt's to use, whatever the variables name.
set +e
env -u WAYLAND_DISPLAY DISPLAY=":$dead" QT_QPA_PLATFORM=offscreen timeout 2 "$program" 2>/dev/null
status=$?
set -e
[ $status -eq 124 ] || fail "offscreen beside a dead DISPLAY ended with status $status"
echo "ok: QT_QPA_PLATFORM=offscreen"
