#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and runs every test: the suite, the same
# suite under the sanitizers, each fuzz target for a few seconds, the
# Windows side under Wine, each in the build folder of its preset, and
# whether the release's program and this release's package (which the suite
# makes into build/package) come out the same when built again elsewhere.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" \
    "${RELEASE_PACKAGES[@]}"
install_build_dependencies
cd "$DIVISALIX_ROOT"

echo "== default"
cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)"
ctest --preset default --parallel "$(nproc)"

echo "== sanitize"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$(nproc)"
ctest --preset sanitize --parallel "$(nproc)"

echo "== fuzz"
bash scripts/fuzz.sh 10

echo "== windows"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
ctest --preset windows --parallel "$(nproc)"

echo "== reproducible"
bash scripts/check-reproducible.sh build/package
