#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Hears Divisalix through Debian's Orca: on an X server, a session bus and an
# accessibility bus of this test's own, with Orca started before the program,
# as with the session. What Orca says is what it gives its speech
# synthesizer, a stand-in of the test's own that writes it down
# (speech-server.py).
#   run-orca-test.sh PROGRAM
set -euo pipefail
if [ -z "${DIVISALIX_IN_SESSION:-}" ]; then
    export DIVISALIX_IN_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"

# Orca's settings, the desktop settings it turns accessibility on in, and the
# accessibility bus's socket, in folders of the test's own: the user's are
# neither read nor changed.
export HOME="$xserver_work/home" XDG_RUNTIME_DIR="$xserver_work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# Orca speaks to the stand-in through Speech Dispatcher's protocol, on a
# socket of the test's own: a speech-dispatcher of the user's is not reached,
# and none is started for the test.
speech=$XDG_RUNTIME_DIR/speech
export SPEECHD_ADDRESS="unix_socket:$speech" SPEECHD_CMD=/bin/false

start_xserver 1024x768
in_background /usr/libexec/at-spi-bus-launcher --launch-immediately

in_background /usr/bin/python3 -B "$here/speech-server.py" "$speech" "$xserver_work/said"
speech_pid=$!
# The socket is there once the stand-in listens.
for _ in $(seq 100); do
    [ -S "$speech" ] || ! kill -0 "$speech_pid" 2>/dev/null && break
    sleep 0.1
done
if [ ! -S "$speech" ]; then
    echo "FAIL: the speech synthesizer's stand-in did not start" >&2
    exit 1
fi

# Orca's own words ("button", "alert") in English, as the test reads
# them; the program's are Spanish in any language. Orca writes a debug log
# only where DIVISALIX_ORCA_LOG names one, for people to read; the test does
# not read it. start-orca.py runs /usr/bin/orca, and fails where another
# Orca of the user's runs.
log=()
if [ -n "${DIVISALIX_ORCA_LOG:-}" ]; then
    rm -f "$DIVISALIX_ORCA_LOG"
    log=("$DIVISALIX_ORCA_LOG")
fi
LC_ALL=C.UTF-8 LANGUAGE='' in_background /usr/bin/python3 "$here/start-orca.py" "$xserver_work/orca" "${log[@]}" \
    >"$xserver_work/orca.out" 2>&1
orca_pid=$!
# Orca is gone before the test ends, so that a run right after this one
# does not find it still running.
at_exit "kill $orca_pid 2>/dev/null; wait $orca_pid"

# The test listens for the program's events as Orca does, and waits first
# until Orca listens; the program starts once both do, as it would among a
# session's screen readers. -B: the test imports a11y.py beside it, and
# writes no compiled copy of it into the source tree.
ready=$xserver_work/listening
/usr/bin/python3 -B "$here/orca_test.py" "$xserver_work/said" "$ready" &
test_pid=$!
while [ ! -e "$ready" ] && kill -0 $test_pid 2>/dev/null; do sleep 0.1; done
[ -e "$ready" ] && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 in_background "$program" \
    2>"$xserver_work/program.log"
if ! wait $test_pid; then
    echo "--- Orca's own output:" >&2
    cat "$xserver_work/orca.out" >&2
    if [ -e "$xserver_work/program.log" ]; then
        echo "--- the program's own output:" >&2
        cat "$xserver_work/program.log" >&2
    fi
    exit 1
fi
