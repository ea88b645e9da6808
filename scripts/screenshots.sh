#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes the README's screenshots of both windows anew: builds the program,
# runs it on an X server of its own, opens the About window with Alt+A and
# photographs each window into docs/; then the same with the Windows program
# under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing "${BUILD_PACKAGES[@]}" "${WINDOWS_TEST_PACKAGES[@]}" xvfb xdotool imagemagick x11-utils
install_build_dependencies -P nocheck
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

# The Windows program, cross-built, under Wine in a prefix of its own.
cmake --preset windows >/dev/null
cmake --build --preset windows --target divisalix --parallel "$(nproc)"
source scripts/wine.sh
wine_environment "$DIVISALIX_ROOT/build-windows/wineprefix-screenshots"
at_exit wine_stop
wine_fill_prefix
in_background "$wine_binary" "$DIVISALIX_ROOT/build-windows/bin/divisalix.exe"
converter=$(window Divisalix)
sleep 1
# 1 0 0 0 on the keypad (at 96 DPI the key 1 is at 16,184 and 0 at 16,216):
# the X server's keyboard map is not Wine's, so typed digits could differ.
for key in "28 196" "28 228" "28 228" "28 228"; do
    xdotool mousemove --window "$converter" $key click 1
    sleep 0.2
done
xdotool mousemove 700 280
sleep 0.5
import -window "$converter" "$DIVISALIX_ROOT/docs/windows-converter.png"
xdotool windowfocus --sync "$converter"
xdotool key alt+a
about=$(window "Acerca de Divisalia")
sleep 1
import -window "$about" "$DIVISALIX_ROOT/docs/windows-about.png"
wine_stop
echo "Written: docs/windows-converter.png docs/windows-about.png"
