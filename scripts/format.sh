#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Formats the C++ sources in place as .clang-format says. With --check it
# changes nothing, and fails naming each place that is not so formatted:
# the test command runs it that way. Files named after it are formatted or
# checked alone.
#   bash scripts/format.sh [--check] [FILE...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mode=(-i)
if [[ "${1:-}" == --check ]]; then
    mode=(--dry-run --Werror)
    shift
fi
# Files named after the options: those alone.
if [ $# -gt 0 ]; then
    exec clang-format "${mode[@]}" "$@"
fi
# The sources, not the build folders.
find . \( -path './build*' -o -path ./.git \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format "${mode[@]}"
