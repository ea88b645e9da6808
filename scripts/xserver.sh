# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# An X server of the script's own (Xvfb), and the background processes the
# script starts, all stopped when it exits. Sourced; then:
#   start_xserver WIDTHxHEIGHT    starts Xvfb on a free display and exports DISPLAY
#   in_background COMMAND...      starts COMMAND, to be stopped at exit
# $xserver_work is a temporary folder removed at exit.

xserver_work=$(mktemp -d)
xserver_pids=()
xserver_cleanup() {
    for pid in "${xserver_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$xserver_work"
}
trap xserver_cleanup EXIT

in_background() {
    "$@" &
    xserver_pids+=($!)
}

start_xserver() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$xserver_work/display" 2>/dev/null &
    xserver_pids+=($!)
    for _ in $(seq 100); do [ -s "$xserver_work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$xserver_work/display")"
}
