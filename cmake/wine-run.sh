#!/bin/sh
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine: wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# The prefix is the build tree's own. Wine is kept from offering to download
# Mono or Gecko, from opening windows and from printing its debug channels.
prefix=$1
shift
export WINEPREFIX="$prefix"
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
exec /usr/lib/wine/wine64 "$@"
