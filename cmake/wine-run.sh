#!/bin/sh
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine, without a display: wine-run.sh PREFIX
# PROGRAM [ARGUMENTS...] The prefix is the build tree's own.
. "$(dirname "$0")/../scripts/wine.sh"
wine_environment "$1"
shift
unset DISPLAY
exec "$wine_binary" "$@"
