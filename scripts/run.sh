#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and starts Divisalix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}"
build_all -DBUILD_TESTING=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Divisalix is built ($DIVISALIX_BUILD/bin/divisalix) but there is no graphical display" \
         "to show it on; run it from a desktop session, or under a virtual one: xvfb-run bash scripts/run.sh" \
         "(Debian packages xvfb and xauth)" >&2
    exit 1
fi
exec "$DIVISALIX_BUILD/bin/divisalix"
