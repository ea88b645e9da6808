#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# What the scripts share, sourced by each: the project's root, the Debian
# packages each task needs, and install_missing. The scripts build through
# the CMake presets (CMakePresets.json), each into its own build folder.
set -euo pipefail

DIVISALIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What needs root: run as it is by root, through sudo by anyone else.
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# fail MESSAGE: says, in the script's name, what could not be done; stops.
fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# The time of the Windows pieces and of an archive of the tree: the caller's
# SOURCE_DATE_EPOCH, else the last commit's, else now (a tree that is no
# clone). Not exported: the Debian packages take theirs from
# debian/changelog's latest entry, which Debian's tools read themselves.
source_date_epoch=${SOURCE_DATE_EPOCH:-$(git -C "$DIVISALIX_ROOT" log -1 --format=%ct 2>/dev/null || date +%s)}

# tree_archive PREFIX: a tar archive, on standard output, of the tree's files
# under the folder PREFIX: those git knows, changes not yet committed
# included, and nothing built; in a tree that is no clone (an unpacked
# archive), all but the build folders. Its order, owners and times are
# fixed, so that the same files make the same archive, clone or not.
tree_archive() {
    (
        cd "$DIVISALIX_ROOT"
        if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
            git ls-files -z --cached --others --exclude-standard
        else
            find . \( -path './build*' -o -path ./dist -o -path './obj-*' -o -path ./.git \) -prune -o ! -type d -printf '%P\0'
        fi | LC_ALL=C sort -z -u |
            tar --owner=0 --group=0 --numeric-owner --mtime="@$source_date_epoch" --transform="s,^,$1/,S" \
                --ignore-failed-read --no-recursion --null --files-from=- -cf - 2>/dev/null
    )
}

# Runs an apt-get command with its output kept aside, and shown only when it
# fails: a new machine's hundreds of lines of unpacking say nothing.
apt_quietly() {
    local output status=0
    output=$(mktemp "${TMPDIR:-/tmp}/divisalix-apt.XXXXXX")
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

# Changes the packaging in the source tree TREE into the package's backport
# to a stable release, as Debian's backporters make one: only where the
# stable release's tools need it. Debian 12's and 13's debhelper call 13
# the highest compatibility level that is stable; Debian 12's dpkg takes
# Rules-Requires-Root as "no" only when told, and their lintian wants
# Priority named. A backport's debian/ differs from the .orig's, and its
# previous changelog entry is the main package's, so the two lintian
# overrides that say otherwise go: backport_packaging TREE
backport_packaging() {
    sed -i -e 's/debhelper-compat (= 14)/debhelper-compat (= 13)/' \
        -e 's/^Section: .*/&\nPriority: optional/' \
        -e 's/^Standards-Version: .*/&\nRules-Requires-Root: no/' "$1/debian/control"
    local overrides=$1/debian/source/lintian-overrides
    [ -f "$overrides" ] || return 0
    awk 'BEGIN { RS = ""; ORS = "\n\n" } !/no-debian-changes|odd-historical-debian-changelog-version/' \
        "$overrides" >"$overrides.new"
    mv "$overrides.new" "$overrides"
}

# The version whose changes a backport's .changes starts after
# (dpkg-buildpackage -v): the entry before the main one, the last package
# that the stable releases had (1.0.0, built for each as 1.0.0+deb12 and
# 1.0.0+deb13), so that the record tells what their users get that is new.
backport_changes_since() {
    dpkg-parsechangelog -l "$DIVISALIX_ROOT/debian/changelog" -o 1 -c 1 -S Version
}

# Installs what debian/control names to build the Debian package with, where
# dpkg-checkbuilddeps finds it missing; with -P PROFILE (nocheck: not what
# only the build's tests need), what that build profile leaves. This tree's
# own, unless another's is named, is read as its backport on a stable
# release (backport_packaging):
#   install_build_dependencies [-P PROFILE] [SOURCE_TREE]
install_build_dependencies() {
    local profiles=() tree=$DIVISALIX_ROOT
    [ "${1:-}" != -P ] || { profiles=(-P "$2"); shift 2; }
    if [ -n "${1:-}" ]; then
        tree=$1
    elif [ -n "${STABLE_RELEASES[${release_number:-none}]:-}" ]; then
        tree=$(mktemp -d)
        mkdir "$tree/debian"
        cp "$DIVISALIX_ROOT/debian/control" "$tree/debian/"
        backport_packaging "$tree"
    fi
    local status=0
    if ! (cd "$tree" && dpkg-checkbuilddeps "${profiles[@]}" 2>/dev/null); then
        echo "Installing what debian/control names to build the package with"
        apt_quietly apt-get update -qq
        apt_quietly apt-get build-dep -y -qq --no-install-recommends "${profiles[@]}" "$tree" || status=$?
    fi
    [ "$tree" = "${1:-$DIVISALIX_ROOT}" ] || rm -rf "$tree"
    return $status
}

# What the named tests of debian/tests/control depend on, besides the
# package itself (@), as one dependency field: test_dependencies TEST...
test_dependencies() {
    awk -v wanted=" $* " '
        BEGIN { RS = ""; out = "" }
        {
            # The stanza without comments, each field on one line.
            n = split($0, lines, "\n")
            text = ""
            for (i = 1; i <= n; i++) {
                if (lines[i] ~ /^#/) continue
                text = text (lines[i] ~ /^[ \t]/ ? " " : "\n") lines[i]
            }
            tests = ""
            depends = ""
            n = split(text, fields, "\n")
            for (i = 1; i <= n; i++) {
                if (sub(/^Tests:[ \t]*/, "", fields[i])) tests = fields[i]
                if (sub(/^Depends:[ \t]*/, "", fields[i])) depends = fields[i]
            }
            n = split(tests, names, /[ \t,]+/)
            for (i = 1; i <= n; i++) if (index(wanted, " " names[i] " ")) break
            if (i > n) next
            n = split(depends, items, ",")
            for (i = 1; i <= n; i++) {
                gsub(/^[ \t]+|[ \t]+$/, "", items[i])
                if (items[i] != "" && items[i] !~ /^@/) out = out (out == "" ? "" : ", ") items[i]
            }
        }
        END { print out }' "$DIVISALIX_ROOT/debian/tests/control"
}

# Installs what the named tests of debian/tests/control depend on, where
# dpkg-checkbuilddeps finds it missing: install_test_dependencies TEST...
install_test_dependencies() {
    local depends
    depends=$(test_dependencies "$@")
    dpkg-checkbuilddeps -d "$depends" "$DIVISALIX_ROOT/debian/control" 2>/dev/null && return 0
    echo "Installing what debian/tests/control names for the tests $*"
    apt_quietly apt-get update -qq
    apt_quietly apt-get satisfy -y -qq --no-install-recommends "$depends"
}

# This machine's Debian release as /etc/os-release gives it, which
# lsb_release reads too: release_number is a stable release's number (12,
# 13), and empty on testing and unstable, which have none; release_name is
# the codename, which testing and unstable share (forky today): neither can
# tell which of the two it is, nor which number it will be released as.
release_number=$(. /etc/os-release && echo "${VERSION_ID:-}")
release_name=$(. /etc/os-release && echo "${VERSION_CODENAME:-${VERSION_ID:-unknown}}")
release_shown="Debian ${release_number:-$release_name}"
# The stable releases that a release's packages are made for, as backports
# of the main package (scripts/release-pieces.sh), by number and code name.
declare -A STABLE_RELEASES=([12]=bookworm [13]=trixie)

# The version of the package built for Debian NUMBER: on a stable release,
# the main package's backport, whose changelog entry dch numbers
# 1:1.0.0-1~bpo12+1; else, or without NUMBER, the main package's:
#   package_version [NUMBER]
package_version() {
    local version
    version=$(dpkg-parsechangelog -l "$DIVISALIX_ROOT/debian/changelog" -S Version)
    [ -z "${STABLE_RELEASES[${1:-none}]:-}" ] || version+="~bpo$1+1"
    echo "$version"
}

# What the names of that package's files start with: the source's name and
# the version without its epoch, divisalix_1.0.0-1~bpo12+1 (.dsc, _amd64.deb):
#   package_stem [NUMBER]
package_stem() {
    local version
    version=$(package_version "$@")
    echo "divisalix_${version#*:}"
}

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

# What debian/control names to build the program with is installed from
# there (install_build_dependencies); what the program needs beside it to
# run from the build tree is what the package depends on and recommends:
# Qt's platform plugins and translations, the font its layout is measured
# in, and qt6-wayland, for a native window in a Wayland session.
BUILD_PACKAGES=(qt6-qpa-plugins qt6-translations-l10n qt6-wayland fonts-liberation2)
# The suite's tests of the program through AT-SPI and Orca need what the
# installed-package tests atspi and orca need (debian/tests/control), which
# install_test_dependencies installs from there. Besides those: file and
# lintian check the Debian package, and diffoscope says where two builds of
# it differ; weston runs the program on Wayland. clang-format checks that
# the sources keep the tree's format (.clang-format). googletest's sources
# are built for the Windows tests. Openbox frames the windows that the tests
# place, as a desktop's window manager does. git lists the tree's files for
# the source package the suite makes, so that a clone's own .git and what it
# ignores stay out of it, as they do from the release's.
SESSION_TESTS=(atspi orca)
TEST_PACKAGES=(googletest desktop-file-utils appstream file lintian diffoscope-minimal man-db weston clang-format
               openbox git)
# The Windows side is cross-built and tested under Wine, on an X server of
# its own; imagemagick turns the pictures into the bitmaps and icon that the
# Windows program carries, and wixl builds its installer, which the tests
# install with Wine's msiexec. python3, with libX11, hears the X bells that
# Wine rings for the warning sound.
WINDOWS_TEST_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev wine64
                       imagemagick xvfb wixl python3 libx11-6)
# The pieces of a release: the Debian packages, made by Debian's tools
# (dpkg-dev, with what debian/control names to build them; dch, from
# devscripts, for a backport's changelog entry, dated by faketime), and the
# Windows program and its installer cross-built, their pictures made by
# ImageMagick.
PACKAGING_PACKAGES=(dpkg-dev build-essential devscripts libdistro-info-perl faketime)
WINDOWS_RELEASE_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev imagemagick
                          python3 wixl)
RELEASE_PACKAGES=("${PACKAGING_PACKAGES[@]}" "${WINDOWS_RELEASE_PACKAGES[@]}")
# A release's package for each Debian release is built in a clean root of
# that release, which pbuilder makes with debootstrap.
ROOT_PACKAGES=(pbuilder debootstrap)
# The fuzz targets need clang and its sanitizer runtimes: the release's own
# version, through the packages that name no version (clang 14 on Debian 12,
# 19 on Debian 13); llvm brings llvm-symbolizer, which names the source lines
# of a crash they find.
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
