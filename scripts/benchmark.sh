#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Measures Divisalix against its floors; nothing here passes or fails:
#   benchmark.sh [RUNS]
# - start-up: time from start to the window being mapped, and to its being
#   fully painted (the screen's last change before it falls quiet), and
#   resident memory then, against an empty Qt 6 window built in the same tree
#   and the same window with one line of text in the converter's font; and
#   the Windows program under Wine against a Win32 window with the same
#   controls, font and manifest and none of the program's work, and against
#   an empty Win32 window; RUNS times each (default 15), alternating, on an
#   X server of its own (Xvfb) and under a D-Bus session bus, as in a desktop
#   session;
# - the conversion unit: a whole conversion, read, converted, rounded and
#   written (Google Benchmark), which should stay well under a microsecond.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

runs=${1:-15}
install_missing "${BUILD_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}" libbenchmark-dev xvfb libxcb-damage0-dev \
    dbus-daemon
install_build_dependencies -P nocheck
cd "$DIVISALIX_ROOT"
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null
bench=build-bench
cmake --preset bench-windows >/dev/null
cmake --build --preset bench-windows --parallel "$(nproc)" --target divisalix controls_win32_window \
    empty_win32_window >/dev/null
bench_windows=$DIVISALIX_ROOT/build-bench-windows

source scripts/xserver.sh
start_xserver 1024x768

echo "== Start-up: $runs runs each, $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "   load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Without a session bus Qt's D-Bus client would start a helper to look for
# one, which no desktop session pays for.
dbus-run-session -- "$bench/bin/startup_probe" "$runs" "$bench/bin/divisalix" \
    "$bench/bin/text_qt_window" "$bench/bin/empty_qt_window" 2> >(grep -v 'XDG_RUNTIME_DIR\|fd limit' >&2)
echo "   load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# Under Wine, in a prefix of its own, with its server kept running between
# starts as a Windows session keeps its own: what is measured is the
# program's start, not Wine's. The probe starts each through a small script.
echo
echo "== Start-up of the Windows program under Wine: $runs runs each"
source scripts/wine.sh
wine_environment "$bench_windows/wineprefix"
# The server works in the prefix's folder, so the folder comes first; the
# prefix is filled on first use by a server already kept running, and the
# processes the filling leaves (Wine's desktop and services) stay up with it.
# The kept server is ended at exit, if the script ends before its last line.
mkdir -p "$WINEPREFIX"
wine_stop
"$wineserver_binary" -p
at_exit wine_stop
wine_fill_prefix
for program in divisalix controls_win32_window empty_win32_window; do
    printf '#!/bin/sh\nexec %s "%s"\n' "$wine_binary" "$bench_windows/bin/$program.exe" >"$bench_windows/$program-wine"
    chmod +x "$bench_windows/$program-wine"
done
echo "   load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench/bin/startup_probe" "$runs" "$bench_windows/divisalix-wine" "$bench_windows/controls_win32_window-wine" \
    "$bench_windows/empty_win32_window-wine"
echo "   load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
wine_stop

echo
echo "== Conversion unit (median of 10 repetitions, CPU time per conversion)"
"$bench/bin/conversion_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 2>/dev/null | awk '
    /_median/ { name = $1; sub(/_median/, "", name); printf "%-24s %8.1f ns\n", name, $4 }'
