#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes the README's screenshots of both windows anew: builds the program,
# runs it on an X server of its own, opens the About window with Alt+A and
# photographs each window into docs/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}" xvfb xdotool imagemagick x11-utils
cd "$DIVISALIX_ROOT"
cmake --preset default -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset default --parallel "$(nproc)"

source scripts/xserver.sh
start_xserver 800x300
in_background build/bin/divisalix 2>/dev/null
window() { xdotool search --sync --name "^$1\$" | head -n 1; }

converter=$(window Divisalix)
xdotool windowfocus --sync "$converter"
xdotool type --delay 50 "1000"
sleep 0.5
import -window "$converter" docs/converter.png

xdotool key alt+a
about=$(window "Acerca de Divisalia")
sleep 0.5
import -window "$about" docs/about.png
echo "Written: docs/converter.png docs/about.png"
