#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Uses the installed Divisalix as a person would, through AT-SPI: on an X
# server, a session bus and an accessibility bus of this test's own.
#   run-installed-test.sh [PROGRAM [REGISTRY_FILE [SYSINFO_PACKAGE]]]
# PROGRAM is /usr/bin/divisalix unless named; REGISTRY_FILE is the registry
# file that PROGRAM reads, /etc/divisalix/hklm.reg unless named. The program
# finds that file itself, beside its own prefix; the test reads it to check
# that it names the program of SYSINFO_PACKAGE, the release's
# system-information program (registry/SysinfoProgram.cmake), which the
# package recommends. Where that package is installed, "Info. del
# sistema..." must start its program; only where it is not may the window
# say that it cannot.
set -euo pipefail
if [ -z "${DIVISALIX_IN_SESSION:-}" ]; then
    export DIVISALIX_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

program=${1:-/usr/bin/divisalix}
registry_file=${2:-/etc/divisalix/hklm.reg}
here=$(cd "$(dirname "$0")" && pwd)
sysinfo_package=${3:-$(cmake -P "$here/../../registry/SysinfoProgram.cmake")}
if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    echo "FAIL: $program is no program to run" >&2
    exit 1
fi
source "$here/../../scripts/xserver.sh"

# The settings folders, and the accessibility bus's socket, in folders of the
# test's own: nothing of the user's is read or changed, by the program or by
# the system-information program it starts.
export HOME="$xserver_work/home" XDG_RUNTIME_DIR="$xserver_work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program is an X client of this test's X server, whatever session the
# test was started from: a Wayland desktop's would otherwise be tried first.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=x11

start_xserver 1024x768
in_background /usr/libexec/at-spi-bus-launcher --launch-immediately

# The program starts the system-information program through a short-lived
# child, so that init adopts it: it is no descendant of the program's. What
# marks it as started by this program is the environment it inherits:
# DIVISALIX_RUN, naming this run's own folder, is set for the program and for
# the test that looks for it, and for nothing else.
mark="DIVISALIX_RUN=$xserver_work"
# Whatever carries the mark is ended with the test: a program the test did
# not end, having failed first, would otherwise outlive it, and hold open
# whatever it was given of the program's.
end_marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/} && pid=${pid%/environ}
        if [ "$pid" != $$ ] && grep -qzxF "$mark" "$environ" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
        fi
    done
}
at_exit end_marked

# -B: the test imports a11y.py from tests/accessibility, and writes no
# compiled copy of it into the source tree.
env "$mark" /usr/bin/python3 -B "$here/installed_test.py" "$registry_file" "$sysinfo_package" &
test_pid=$!
# The program's output, and that of the program it starts, goes to the log:
# a started program keeps it open as long as it runs.
in_background env "$mark" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" \
    >"$xserver_work/program.log" 2>&1

if ! wait $test_pid; then
    echo "--- the program's own output:" >&2
    cat "$xserver_work/program.log" >&2
    exit 1
fi
