# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# An X server of the script's own (Xvfb), and the background processes the
# script starts, all stopped when it exits. Sourced by bash; then:
#   start_xserver WIDTHxHEIGHT    starts Xvfb on a free display and exports DISPLAY,
#                                 or ends the script when it does not start
#   in_background COMMAND...      starts COMMAND, to be stopped at exit
#   at_exit COMMAND...            runs COMMAND at exit, before the background
#                                 processes and the X server are stopped
# $xserver_work is a temporary folder removed at exit.

xserver_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
xserver_work=$(mktemp -d)
xserver_pids=()
xserver_pid=
xserver_exit_steps=()
# Each step and stop may fail (a process already gone) without cutting the
# rest short under `set -e`. The X server is waited for, so that it is gone,
# its display free, when the script ends.
xserver_cleanup() {
    local step pid
    for step in "${xserver_exit_steps[@]}"; do eval "$step" || true; done
    for pid in "${xserver_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -z "$xserver_pid" ] || wait "$xserver_pid" 2>/dev/null || true
    rm -rf "$xserver_work"
}
trap xserver_cleanup EXIT

in_background() {
    "$@" &
    xserver_pids+=($!)
}

at_exit() {
    xserver_exit_steps+=("$*")
}

# -noreset: Xvfb would otherwise reset, and drop every other client, whenever
# its last client disconnects, such as the accessibility bus's launcher
# between two of a test's own connections.
start_xserver() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$xserver_work/display" \
        2>"$xserver_work/xvfb.log" &
    xserver_pid=$!
    xserver_pids+=("$xserver_pid")
    for _ in $(seq 100); do
        if [ -s "$xserver_work/display" ]; then
            export DISPLAY=":$(cat "$xserver_work/display")"
            return
        fi
        kill -0 "$xserver_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: Xvfb did not start:" >&2
    cat "$xserver_work/xvfb.log" >&2
    exit 1
}

# A window manager on the X server, as users' desktops have one, so that
# windows have frames: Openbox, with the tests' settings, among them a panel's
# strip along the bottom edge that leaves the work area smaller than the
# screen. Returns once it manages windows: Openbox starts `--startup`'s
# command then.
start_window_manager() {
    local ready="$xserver_work/window-manager-ready"
    in_background openbox --sm-disable --config-file "$xserver_tree/tests/desktop/openbox-rc.xml" \
        --startup "touch $ready" >"$xserver_work/openbox.log" 2>&1
    local pid=$!
    for _ in $(seq 300); do
        [ -e "$ready" ] && return
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: the window manager did not start:" >&2
    cat "$xserver_work/openbox.log" >&2
    exit 1
}
