#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Hears Divisalix through Debian's Orca: on an X server, a session bus and an
# accessibility bus of this test's own, with Orca started before the program,
# as with the session. What Orca says is read from its debug log.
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
# No speech server: Orca logs what it says all the same. A speech-dispatcher
# of the user's is not reached, and none is started for the test.
export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/no-speech-dispatcher" SPEECHD_CMD=/bin/false

start_xserver 1024x768
in_background /usr/libexec/at-spi-bus-launcher --launch-immediately

# Orca's own words ("button", "alert") in English, as the test reads
# them; the program's are Spanish in any language. DIVISALIX_ORCA_LOG keeps
# Orca's debug log where it names. start-orca.py runs /usr/bin/orca, and
# fails where another Orca of the user's runs.
log=${DIVISALIX_ORCA_LOG:-$xserver_work/orca.log}
rm -f "$log"
LC_ALL=C.UTF-8 LANGUAGE='' in_background /usr/bin/python3 "$here/start-orca.py" "$xserver_work/orca" "$log" \
    >"$xserver_work/orca.out" 2>&1
orca_pid=$!
# Orca is gone before the test ends, so that a run right after this one
# does not find it still running.
at_exit "kill $orca_pid 2>/dev/null; wait $orca_pid"
# Orca listens once it hears of its own arrival on the accessibility bus, the
# first event it is told of, logged by Orca 43 as
#   EVENT MANAGER: object:children-changed:add for [desktop frame | main] in None (0, 0, [application | orca])
# and by Orca 48 as
#   EVENT MANAGER: object:children-changed:add for [desktop frame: 'main'] in (0, 0, [application: 'orca'])
wait_for_orca() {
    for _ in $(seq 300); do
        grep -q 'EVENT MANAGER: object:children-changed:add for \[desktop frame' "$log" 2>/dev/null && return
        kill -0 "$orca_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: Orca did not start listening:" >&2
    cat "$xserver_work/orca.out" >&2
    exit 1
}
wait_for_orca

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 in_background "$program" 2>"$xserver_work/program.log"
# -B: the test imports a11y.py beside it, and writes no compiled copy
# of it into the source tree.
if ! /usr/bin/python3 -B "$here/orca_test.py" "$log"; then
    echo "--- the program's own output:" >&2
    cat "$xserver_work/program.log" >&2
    exit 1
fi
