#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Builds pieces of a release from the tree this script sits in:
#   release-pieces.sh DIST [PIECE...]    PIECE: source, deb, exe or msi; all if none
# into the folder DIST:
#   source  the Debian source package (.dsc and its archive) of the tree's
#           files, changes not yet committed included
#   deb     the Debian package of this machine's release, built by
#           dpkg-buildpackage from the source package in DIST (made first when
#           DIST has none), unpacked in a folder of its own
#   exe     divisalix.exe
#   msi     its installer
# The Debian packages take their times from debian/changelog, as Debian's
# tools do; the Windows pieces from SOURCE_DATE_EPOCH, the last commit's
# when unset. So the same source gives the same bytes (the installer aside:
# see the README). Says which piece could not be made, and fails, when one cannot.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

dist=$1
shift
pieces=("$@")
[ ${#pieces[@]} -gt 0 ] || pieces=(source deb exe msi)
wanted() { [[ " ${pieces[*]} " == *" $1 "* ]]; }

install_missing "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
install_build_dependencies -P nocheck
cd "$DIVISALIX_ROOT"
mkdir -p "$dist"
dist=$(cd "$dist" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-pieces.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "release-pieces.sh: $1" >&2
    exit 1
}

if wanted source || { wanted deb && ! compgen -G "$dist/divisalix_*.dsc" >/dev/null; }; then
    version=$(dpkg-parsechangelog -S Version)
    # The tree's own files, as git knows them, and nothing built; in a tree
    # that is no clone (an unpacked source archive), all but the build folders.
    mkdir "$work/divisalix-$version"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null
    else
        tar --exclude='./build*' --exclude=./dist --exclude='./obj-*' -cf - .
    fi | tar -xf - -C "$work/divisalix-$version"
    # Its files' times are the changelog's, as dpkg-source sets them, not
    # those of the Windows pieces.
    (cd "$work" && env -u SOURCE_DATE_EPOCH dpkg-source --build "divisalix-$version" >/dev/null) ||
        fail "dpkg-source could not make the source package (see the errors above)."
    cp "$work/divisalix_$version.dsc" "$work/divisalix_$version.tar.xz" "$dist/"
    rm -rf "$work/divisalix-$version"
fi

if wanted deb; then
    dsc=$(compgen -G "$dist/divisalix_*.dsc" | head -n 1)
    dpkg-source --extract "$dsc" "$work/build" >"$work/extract.log" 2>&1 || {
        cat "$work/extract.log" >&2
        fail "dpkg-source could not unpack $(basename "$dsc") (see the errors above)."
    }
    install_build_dependencies "$work/build" ||
        fail "what debian/control names to build the package with could not be installed (see the errors above)."
    (cd "$work/build" && env -u SOURCE_DATE_EPOCH -u QT_RCC_SOURCE_DATE_OVERRIDE \
        dpkg-buildpackage --build=binary --no-sign >"$work/dpkg-buildpackage.log" 2>&1) || {
        cat "$work/dpkg-buildpackage.log" >&2
        fail "dpkg-buildpackage could not make the Debian package (see its output above)."
    }
    cp "$work"/divisalix_*_amd64.deb "$dist/"
fi

if wanted exe || wanted msi; then
    : "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct)}"
    # Qt's resource compiler stamps each file it packs with its modification
    # time, which a fresh clone sets to the time of cloning.
    export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
    targets=(divisalix)
    wanted msi && targets+=(divisalix_msi)
    { cmake --preset release-windows >/dev/null &&
        cmake --build --preset release-windows --parallel "$(nproc)" --target "${targets[@]}" >/dev/null; } ||
        fail "the Windows program or its installer did not build (see the errors above)."
    wanted exe && cp build-release-windows/bin/divisalix.exe "$dist/"
    wanted msi && cp build-release-windows/divisalix-*.msi "$dist/"
fi
exit 0
