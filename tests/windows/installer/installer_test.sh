#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs Divisalix from its MSI the way an administrator does it quietly,
# under Wine's msiexec, and checks what Windows users and administrators see:
# the program in Program Files, the Start menu shortcut with its icon, the
# entry in the installed programs; that the installed program starts; that a
# rebuild and a newer version replace it and an older one is refused; and
# that uninstalling leaves nothing behind.
#
#   installer_test.sh PREFIX STARTCHECK PROGRAM ICON MSI VERSION REBUILT_MSI NEWER_MSI NEWER_VERSION [TITLE]
#
# PREFIX is the Wine prefix; STARTCHECK the helper that starts a program and
# watches it; PROGRAM the executable the MSIs were made from and ICON the
# icon they carry. MSI is the package of VERSION, REBUILT_MSI another build of
# that same version, NEWER_MSI one of NEWER_VERSION. With TITLE the program
# must show a window of that title (on an X server of this test's own) and
# close with it; without, it must start and end by itself.
set -euo pipefail
[ $# -ge 9 ] || { sed -n '12p' "$0" >&2; exit 2; }
prefix=$1 startcheck=$2 program=$3 icon=$4 msi=$5 version=$6 rebuilt_msi=$7 newer_msi=$8 newer_version=$9
title=${10:-}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Wine as everything here runs it, on this test's X server when it starts
# one and on none otherwise. The X server, and the prefix's Wine server,
# end with the test.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/wine.sh"
source "$here/../../../scripts/xserver.sh"
wine_environment "$prefix"
unset DISPLAY
at_exit wine_stop
wine() {
    "$wine_binary" "$@"
}
# A Unix path as Windows programs under Wine name it.
winpath() {
    local path
    path=$(realpath "$1")
    printf 'Z:%s' "${path//\//\\}"
}
msiexec() {
    local status=0
    wine msiexec "$1" "$(winpath "$2")" /qn || status=$?
    return $status
}

drive_c="$prefix/drive_c"
install_folder="$drive_c/Program Files/Divisalix"
# Windows puts a per-machine package's shortcut into the common Start menu;
# Wine's msi puts it into the installing user's, whatever ALLUSERS says.
# The places are listed once the prefix has its users.
shortcuts=()
list_shortcut_places() {
    shortcuts=("$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Divisalix.lnk")
    for profile in "$drive_c"/users/*/; do
        shortcuts+=("${profile}AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Divisalix.lnk")
    done
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The installed programs named Divisalix, one line each: "key|version|publisher",
# the key being the product code.
divisalix_products() {
    { wine reg query "$uninstall_key" /s 2>/dev/null || true; } | tr -d '\r' | awk '
        function show() { if (name == "Divisalix") print key "|" version "|" publisher }
        /^HKEY_/ { show(); key = $0; sub(/.*\\/, "", key); name = version = publisher = "" }
        $1 == "DisplayName" { name = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "DisplayVersion" { version = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "Publisher" { publisher = substr($0, index($0, "REG_SZ") + 10) }
        END { show() }'
}
# The same without the product codes, which differ with every build.
divisalix_entries() {
    divisalix_products | cut -d'|' -f2-
}

expect_installed() {
    local step=$1 expected_version=$2 entries found=()
    entries=$(divisalix_entries)
    [ "$entries" = "$expected_version|Divisalix developers" ] \
        || fail "$step: the installed programs list '${entries//$'\n'/' and '}', not one Divisalix $expected_version by Divisalix developers"
    cmp -s "$program" "$install_folder/divisalix.exe" \
        || fail "$step: $install_folder/divisalix.exe is not the program built"
    for shortcut in "${shortcuts[@]}"; do [ -f "$shortcut" ] && found+=("$shortcut"); done
    if [ ${#found[@]} -ne 1 ]; then
        fail "$step: ${#found[@]} Start menu shortcuts named Divisalix, not one"
        return
    fi
    # A shell link holds its target as text, and its icon's path in UTF-16.
    strings -a "${found[0]}" | grep -qxF 'C:\Program Files\Divisalix\divisalix.exe' \
        || fail "$step: the shortcut does not lead to C:\\Program Files\\Divisalix\\divisalix.exe"
    local icon_path
    icon_path=$(strings -a -el "${found[0]}" | grep -m1 -i '\.ico$' | sed 's/^.*\([A-Za-z]:\\\)/\1/') || true
    if [ -z "$icon_path" ]; then
        fail "$step: the shortcut has no icon"
    else
        local unix_icon="$drive_c/${icon_path:3}"
        unix_icon=${unix_icon//\\//}
        # Windows folder names are case-insensitive; Wine's are lower case here.
        unix_icon=$(find "$drive_c" -ipath "$unix_icon" -print -quit)
        cmp -s "$icon" "$unix_icon" || fail "$step: the shortcut's icon $icon_path is not the program's icon"
    fi
}

expect_nothing_left() {
    local step=$1 entries
    entries=$(divisalix_entries)
    [ -z "$entries" ] || fail "$step: the installed programs still list Divisalix ${entries//$'\n'/' and '}"
    [ ! -e "$install_folder" ] || fail "$step: $install_folder is still there"
    for shortcut in "${shortcuts[@]}"; do
        [ ! -e "$shortcut" ] || fail "$step: the shortcut $shortcut is still there"
    done
    local products
    products=$({ wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null || true; } \
        | tr -d '\r' | grep -c 'ProductName *REG_SZ *Divisalix$' || true)
    [ "$products" = 0 ] || fail "$step: Windows Installer still has Divisalix among its products"
}

expect_program_starts() {
    local step=$1 output
    if [ -n "$title" ]; then
        output=$(wine "$startcheck" 'C:\Program Files\Divisalix\divisalix.exe' "$title" 2>&1) \
            || fail "$step: the installed program did not open its window and close with it: $output"
    else
        output=$(wine "$startcheck" 'C:\Program Files\Divisalix\divisalix.exe' 2>&1) \
            || fail "$step: the installed program did not run: $output"
    fi
}

# The installed program is started on the test's X server; the prefix is the
# test's own, and every Wine step in it sees that server.
[ -n "$title" ] && start_xserver 1024x768
wine_fill_prefix
"$wineserver_binary" -w # the prefix is whole once its server is done
list_shortcut_places

# Whatever an interrupted run left installed goes first, by its product code.
for code in $(divisalix_products | cut -d'|' -f1); do wine msiexec /x "$code" /qn || true; done
expect_nothing_left "before installing"

msiexec /i "$msi" || fail "msiexec /i $(basename "$msi") /qn ended with status $?"
expect_installed "installed" "$version"
expect_program_starts "installed"

msiexec /i "$rebuilt_msi" || fail "msiexec /i $(basename "$rebuilt_msi") /qn ended with status $?"
expect_installed "the same version rebuilt, installed over it" "$version"

msiexec /i "$newer_msi" || fail "msiexec /i $(basename "$newer_msi") /qn ended with status $?"
expect_installed "upgraded to $newer_version" "$newer_version"
expect_program_starts "upgraded"

if msiexec /i "$msi"; then
    fail "installing $version over $newer_version was not refused"
fi
expect_installed "after refusing $version over $newer_version" "$newer_version"

msiexec /x "$newer_msi" || fail "msiexec /x $(basename "$newer_msi") /qn ended with status $?"
expect_nothing_left "uninstalled"

if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "installed, started, rebuilt, upgraded, downgrade refused, uninstalled: all as expected"
