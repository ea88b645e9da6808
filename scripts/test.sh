#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build_all -DBUILD_TESTING=ON
ctest --test-dir "$DIVISALIX_BUILD" --output-on-failure --parallel "$(nproc)"

# The same suite under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer; each fuzz target for a few seconds from its seeds; and the
# Windows side, cross-built and run under Wine. Each has a build folder of
# its own, build-<preset>.
cd "$DIVISALIX_ROOT"
for preset in sanitize fuzz windows; do
    echo "== $preset"
    if [ "$preset" = fuzz ]; then
        # Through the command given for long runs, so that it keeps working.
        bash "$DIVISALIX_ROOT/scripts/fuzz.sh" 10
        continue
    fi
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
    ctest --preset "$preset" --parallel "$(nproc)"
done
