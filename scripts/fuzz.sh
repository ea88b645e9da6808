#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Long fuzzing runs: fuzz.sh [SECONDS] [TARGET...]
# Builds the libFuzzer targets (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 600). What
# they find new is kept in build-fuzz/tests/fuzz/found-*; a crash leaves its
# input as crash-* in the current folder, to replay with: TARGET crash-FILE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_number fuzz_registry)

install_missing cmake make clang-14 libclang-rt-14-dev
cmake --preset fuzz -S "$DIVISALIX_ROOT" >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"
for target in "${targets[@]}"; do
    corpus=${target#fuzz_}
    echo "== $target for $seconds s"
    "$DIVISALIX_ROOT/build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=1024 \
        -malloc_limit_mb=256 -print_final_stats=1 \
        "$DIVISALIX_ROOT/build-fuzz/tests/fuzz/found-$corpus" "$DIVISALIX_ROOT/tests/fuzz/corpus/$corpus"
done
