#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Reads Divisalix as a screen reader does: on an X server, a session bus and an
# accessibility bus of this test's own, through AT-SPI.
#   run-atspi-test.sh PROGRAM
set -euo pipefail
if [ -z "${DIVISALIX_IN_SESSION:-}" ]; then
    export DIVISALIX_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" 2>"$work/program.log" &
pids+=($!)

if ! /usr/bin/python3 "$here/atspi_test.py"; then
    echo "--- the program's own output:" >&2
    cat "$work/program.log" >&2
    exit 1
fi
