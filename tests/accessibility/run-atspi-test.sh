#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Reads Divisalix as a screen reader does: on an X server, a session bus and an
# accessibility bus of this test's own, through AT-SPI.
#   run-atspi-test.sh [--wayland] PROGRAM
# With --wayland the program is a native client of a headless Weston
# compositor instead of an X client of Xvfb.
set -euo pipefail
if [ -z "${DIVISALIX_IN_SESSION:-}" ]; then
    export DIVISALIX_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

wayland=false
[ "$1" = --wayland ] && { wayland=true; shift; }
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"

# Weston wants a private runtime folder for its socket. As in a desktop's
# Wayland session, Qt chooses its platform itself; with no X display to fall
# back on, the program can only be a native Wayland client.
start_weston() {
    unset DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR="$xserver_work/runtime" WAYLAND_DISPLAY=divisalix-test XDG_SESSION_TYPE=wayland
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    in_background weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        --no-config --log="$xserver_work/weston.log"
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return; sleep 0.1; done
    echo "FAIL: Weston did not start:" >&2
    cat "$xserver_work/weston.log" >&2
    exit 1
}

if $wayland; then start_weston; else start_xserver 1024x768; fi
in_background /usr/libexec/at-spi-bus-launcher --launch-immediately

# The test listens for events as a screen reader does, and is listening
# before the program starts, as a screen reader started with the session is.
export DIVISALIX_ATSPI_READY="$xserver_work/listening"
# -B: the test imports a11y.py beside it, and writes no compiled copy
# of it into the source tree.
/usr/bin/python3 -B "$here/atspi_test.py" &
test_pid=$!
for _ in $(seq 200); do [ -e "$DIVISALIX_ATSPI_READY" ] || ! kill -0 $test_pid 2>/dev/null && break; sleep 0.1; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 in_background "$program" 2>"$xserver_work/program.log"

# The About window as the X server has it: a window of its own, which window
# managers would otherwise keep above the converter as its dialog (Qt makes a
# parentless dialog transient for the program's hidden leader window), yet
# typed a dialog for the window managers that go by the type, with no taskbar
# button, and of one fixed size.
check_about_window_properties() {
    local id props min max problems=()
    id=$(xwininfo -root -tree | grep -F '"Acerca de Divisalia": (' | awk '{print $1}')
    props=$(xprop -id "$id" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE WM_NORMAL_HINTS)
    grep -q '^WM_TRANSIENT_FOR:  not found' <<<"$props" || problems+=("it is transient for another window")
    grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" || problems+=("it is not typed a dialog")
    grep -q '^_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR' <<<"$props" \
        || problems+=("it asks for a taskbar button")
    min=$(sed -n 's/.*program specified minimum size: //p' <<<"$props")
    max=$(sed -n 's/.*program specified maximum size: //p' <<<"$props")
    [ -n "$min" ] && [ "$min" = "$max" ] || problems+=("its size is not fixed")
    if [ ${#problems[@]} -gt 0 ]; then
        printf 'FAIL: the About window on the X server: %s\n' "${problems[@]}" >&2
        echo "$props" >&2
        exit 1
    fi
    echo "About window properties ok"
}

if ! wait $test_pid; then
    echo "--- the program's own output:" >&2
    cat "$xserver_work/program.log" >&2
    exit 1
fi
$wayland && exit 0

# The titles as the window system has them, with nothing appended: both
# windows are open now.
titles=$(xwininfo -root -tree)
for title in "Divisalix" "Acerca de Divisalia"; do
    if ! grep -qF "\"$title\": (" <<<"$titles"; then
        echo "FAIL: no window titled exactly \"$title\":" >&2
        grep -F '": (' <<<"$titles" >&2
        exit 1
    fi
done
echo "window titles ok"
check_about_window_properties
