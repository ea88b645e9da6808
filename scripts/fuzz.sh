#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Fuzzing: fuzz.sh [SECONDS] [TARGET...]
# Builds the libFuzzer targets (the "fuzz" preset: clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS
# (default 600) from its seeds in tests/fuzz/corpus/. What they find new is
# kept in build-fuzz/tests/fuzz/found-*; a crash leaves its input as crash-* in
# the current folder, to replay with: build-fuzz/bin/TARGET crash-FILE
# Each target ends with a line "passed: TARGET" or "FAILED: TARGET". The test
# command runs this too, for ten seconds a target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_number fuzz_registry)

install_missing "${FUZZ_PACKAGES[@]}"
cd "$DIVISALIX_ROOT"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"
# A target that finds a crash fails the run; the others still run.
status=0
for target in "${targets[@]}"; do
    corpus=${target#fuzz_}
    found=build-fuzz/tests/fuzz/found-$corpus
    mkdir -p "$found"
    # The registry target makes its long texts itself: long inputs would only
    # slow the run.
    max_len=4096
    [ "$target" != fuzz_registry ] || max_len=512
    echo "== $target for $seconds s"
    if "build-fuzz/bin/$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=1024 \
        -malloc_limit_mb=256 -print_final_stats=1 "$found" "tests/fuzz/corpus/$corpus"; then
        echo "passed: $target"
    else
        echo "FAILED: $target"
        status=1
    fi
done
exit $status
