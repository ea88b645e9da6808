#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine on an X server of its own, as a user's
# desktop would show it: run-in-x.sh PREFIX DPI PROGRAM [ARGUMENTS...]
# The prefix is made on first use; DPI is the screens' density the prefix
# is set to before the program starts (Wine's LogPixels). The X server and
# every Wine process of the prefix end with the program, whose status is the
# script's.
set -u
window_manager=false
if [ "${1:-}" = --window-manager ]; then
    window_manager=true
    shift
fi
prefix=$1
dpi=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine.sh"
source "$here/../../scripts/xserver.sh"

wine_environment "$prefix"
start_xserver 1280x1024
if $window_manager; then start_window_manager; fi
at_exit wine_stop

# The warning sounds: Wine rings the X bell for them, which bells.py hears and
# counts for the program under test, in the folder DIVISALIX_BELLS names (on
# Wine's drive for the whole file system).
mkdir "$xserver_work/bells"
exec {bells_said}< <(exec python3 "$here/bells.py" "$xserver_work/bells" 2>&1)
xserver_pids+=($!)
if ! read -r -t 30 -u "$bells_said" said || [ "$said" != ready ]; then
    echo "FAIL: no one listens for the X bells: ${said:-(nothing said)}" >&2
    exit 1
fi
export DIVISALIX_BELLS="Z:$xserver_work/bells"

# Start from a quiet prefix, so that every Wine process below has this X
# server and this density.
wine_stop
wine_fill_prefix
wine_set_density "$dpi"
"$wineserver_binary" -w

"$wine_binary" "$@"
