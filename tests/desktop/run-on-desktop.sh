#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Runs a Qt program on a desktop of its own, as a user's would be: an X
# server (Xvfb) with a window manager that frames windows and keeps a
# panel's strip free (scripts/xserver.sh). run-on-desktop.sh PROGRAM [ARGUMENTS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"

start_xserver 1280x1024
start_window_manager
QT_QPA_PLATFORM=xcb "$@"
