#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}"
build_all -DBUILD_TESTING=ON
ctest --test-dir "$DIVISALIX_BUILD" --output-on-failure --parallel "$(nproc)"

build_windows
ctest --test-dir "$DIVISALIX_WINDOWS_BUILD" --output-on-failure
