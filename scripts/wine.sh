# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Wine as every script and test here runs it: Debian's 64-bit Wine in a
# prefix the caller names. Sourced, by POSIX sh or bash; then:
#   wine_environment PREFIX   exports the prefix and Wine's settings below
#   wine_fill_prefix          fills the prefix on its first use
#   wine_set_density DPI      sets the screens' density the prefix reports
#   wine_stop                 ends every Wine process of the prefix, server too
# and "$wine_binary" runs a program, "$wineserver_binary" is the prefix's server.

wine_binary=/usr/lib/wine/wine64
# The server itself: Debian's /usr/lib/wine/wineserver is a wrapper that asks
# for no persistence (-p0), which a script that keeps its server up undoes.
wineserver_binary=/usr/lib/wine/wineserver64
[ -x "$wineserver_binary" ] || wineserver_binary=/usr/lib/wine/wineserver

# Wine is kept from offering to download Mono or Gecko, from putting menu
# entries on the host and from printing its debug channels. It draws on the
# X server DISPLAY names, which the caller sets or clears, never on Wayland.
wine_environment() {
    export WINEPREFIX="$1"
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    export WINEDEBUG=-all
    export WINEARCH=win64
    unset WAYLAND_DISPLAY
}

wine_fill_prefix() {
    [ -d "$WINEPREFIX/drive_c" ] || "$wine_binary" wineboot --init >/dev/null 2>&1
}

# Wine's LogPixels, in both places Wine keeps it: the user's and the
# machine's. Processes already running keep the density they started with.
wine_set_density() {
    "$wine_binary" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$wine_binary" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Never fails, so that it can run at exit under `set -e`, with or without a
# server running.
wine_stop() {
    "$wineserver_binary" -k 2>/dev/null || true
    "$wineserver_binary" -w 2>/dev/null || true
}
