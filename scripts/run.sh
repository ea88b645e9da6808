#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds into build/, and starts Divisalix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}"
install_build_dependencies -P nocheck
cd "$DIVISALIX_ROOT"
# The program alone: the tests' packages need not be installed to run it.
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --parallel "$(nproc)"
exec build/bin/divisalix
