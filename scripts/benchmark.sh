#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Measures Divisalix against its floors; nothing here passes or fails:
#   benchmark.sh [RUNS]
# - start-up: time from start to the window being mapped, and to its being
#   fully painted (the screen's last change before it falls quiet), and
#   resident memory then, against an empty Qt 6 window built in the same tree
#   and the same window with one line of text in the converter's font; RUNS
#   times each (default 15), alternating, on an X server of its own (Xvfb) and
#   under a D-Bus session bus, as in a desktop session;
# - the conversion unit: a whole conversion, read, converted, rounded and
#   written (Google Benchmark), which should stay well under a microsecond.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

runs=${1:-15}
install_missing "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb libxcb-damage0-dev dbus-daemon
cd "$DIVISALIX_ROOT"
cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null
bench=build-bench

source scripts/xserver.sh
start_xserver 1024x768

echo "== Start-up: $runs runs each, $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "   load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Without a session bus Qt's D-Bus client would start a helper to look for
# one, which no desktop session pays for.
dbus-run-session -- "$bench/bin/startup_probe" "$runs" "$bench/bin/divisalix" \
    "$bench/bin/text_qt_window" "$bench/bin/empty_qt_window" 2> >(grep -v 'XDG_RUNTIME_DIR\|fd limit' >&2)
echo "   load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== Conversion unit (median of 10 repetitions, CPU time per conversion)"
"$bench/bin/conversion_benchmark" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 2>/dev/null | awk '
    /_median/ { name = $1; sub(/_median/, "", name); printf "%-24s %8.1f ns\n", name, $4 }'
