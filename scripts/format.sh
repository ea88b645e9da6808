#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Formats the C++ sources in place as .clang-format says. With --check it
# changes nothing, and fails naming each place that is not so formatted:
# the test command runs it that way.
#   bash scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mode=(-i)
if [[ "${1:-}" == --check ]]; then
    mode=(--dry-run --Werror)
fi
# The sources, not the build folders.
find . \( -path './build*' -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format "${mode[@]}"
