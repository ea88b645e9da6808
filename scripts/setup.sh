#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# What the scripts share, sourced by each: the project's root, the Debian
# packages each task needs, and install_missing. The scripts build through
# the CMake presets (CMakePresets.json), each into its own build folder.
set -euo pipefail

DIVISALIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs an apt-get command with its output kept aside, and shown only when it
# fails: a new machine's hundreds of lines of unpacking say nothing.
apt_quietly() {
    local output status=0
    output=$(mktemp "${TMPDIR:-/tmp}/divisalix-apt.XXXXXX")
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "$@" >"$output" 2>&1 || status=$?
    [ $status -eq 0 ] || cat "$output" >&2
    rm -f "$output"
    return $status
}

# Installs the named packages that dpkg does not list as installed.
install_missing() {
    local missing=()
    for package in "$@"; do
        [[ " ${missing[*]} " != *" $package "* ]] || continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    apt_quietly apt-get update -qq
    apt_quietly apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs what debian/control names to build the Debian package with, where
# dpkg-checkbuilddeps finds it missing: install_build_dependencies [SOURCE_TREE]
install_build_dependencies() {
    local tree=${1:-$DIVISALIX_ROOT}
    (cd "$tree" && dpkg-checkbuilddeps 2>/dev/null) && return 0
    echo "Installing what debian/control names to build the package with"
    apt_quietly apt-get update -qq
    apt_quietly apt-get build-dep -y -qq --no-install-recommends "$tree"
}

# This machine's Debian release as /etc/os-release gives it, which
# lsb_release reads too: release_number is a stable release's number (12,
# 13), and empty on testing and unstable, which have none; release_name is
# the codename, which testing and unstable share (forky today): neither can
# tell which of the two it is, nor which number it will be released as.
release_number=$(. /etc/os-release && echo "${VERSION_ID:-}")
release_name=$(. /etc/os-release && echo "${VERSION_CODENAME:-${VERSION_ID:-unknown}}")
release_shown="Debian ${release_number:-$release_name}"

# The named packages that are not installed and that this machine's release
# has none of (apt-cache policy shows no candidate once the package lists
# are read), one a line: packages_not_in_release PACKAGE...
packages_not_in_release() {
    local package candidate lists_read=0
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' && continue
        if [ $lists_read -eq 0 ]; then
            apt_quietly apt-get update -qq
            lists_read=1
        fi
        candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] || echo "$package"
    done
}

# qt6-wayland: a native window in a Wayland session. scdoc: the manual pages.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-wayland libgl-dev
                libxcb1-dev fonts-liberation2 scdoc)
# file and lintian check the Debian package, and diffoscope says where two
# builds of it differ; weston runs
# the program on Wayland, Xvfb on X11. Orca listens to the program as a
# screen reader user's would (procps's pgrep finds another Orca of the user's
# first, as Orca itself does), and xdotool clicks and types as the user does.
# clang-format checks that the sources keep the tree's format (.clang-format).
# qt6-base-private-dev lets the window test turn on accessibility offscreen.
# Openbox frames the windows that the tests place, as a desktop's window
# manager does, and libxcb1-dev lets a test read their frames as it tells them.
TEST_PACKAGES=(googletest libgtest-dev qt6-base-private-dev desktop-file-utils appstream file lintian diffoscope-minimal man-db
               xvfb x11-utils weston dbus-daemon at-spi2-core python3-pyatspi orca procps xdotool clang-format
               openbox libxcb1-dev)
# The Windows side is cross-built and tested under Wine, on an X server of
# its own; imagemagick turns the pictures into the bitmaps and icon that the
# Windows program carries, and wixl builds its installer, which the tests
# install with Wine's msiexec. python3, with libX11, hears the X bells that
# Wine rings for the warning sound.
WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev wine64
                       imagemagick xvfb wixl python3 libx11-6)
# The pieces of a release: the Debian package, made by Debian's tools
# (dpkg-dev, with what debian/control names to build it), and the Windows
# program and its installer cross-built, their pictures made by ImageMagick.
RELEASE_PACKAGES=(dpkg-dev build-essential g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
                  imagemagick python3 wixl)
# A release's package for each Debian release is built in a clean root of
# that release, which pbuilder makes with debootstrap.
ROOT_PACKAGES=(pbuilder debootstrap)
# The fuzz targets need clang and its sanitizer runtimes: the release's own
# version, through the packages that name no version (clang 14 on Debian 12,
# 19 on Debian 13); llvm brings llvm-symbolizer, which names the source lines
# of a crash they find.
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
