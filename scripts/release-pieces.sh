#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Builds pieces of a release from the tree this script sits in:
#   release-pieces.sh DIST [PIECE...]    PIECE: deb, exe or msi; all three if none
# into the folder DIST: the Debian package, divisalix.exe and its installer.
# Every time they carry is SOURCE_DATE_EPOCH, the last commit's when unset,
# so that the same source gives the same bytes (the installer aside: see the
# README). Says which piece could not be made, and fails, when one cannot.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

dist=$1
shift
pieces=("$@")
[ ${#pieces[@]} -gt 0 ] || pieces=(deb exe msi)
wanted() { [[ " ${pieces[*]} " == *" $1 "* ]]; }

install_missing "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
cd "$DIVISALIX_ROOT"
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct)}"
# Qt's resource compiler stamps each file it packs with its modification
# time, which a fresh clone sets to the time of cloning.
export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
mkdir -p "$dist"

fail() {
    echo "release-pieces.sh: $1" >&2
    exit 1
}

if wanted deb; then
    { cmake --preset release >/dev/null && cmake --build --preset release --parallel "$(nproc)" >/dev/null; } ||
        fail "the Linux program did not build, so there is no Debian package (see the errors above)."
    rm -rf build-release/packages
    cpack --config build-release/CPackConfig.cmake -G DEB -B "$PWD/build-release/packages" >/dev/null ||
        fail "cpack could not make the Debian package (see the errors above)."
    cp build-release/packages/divisalix_*_amd64.deb "$dist/"
fi

if wanted exe || wanted msi; then
    targets=(divisalix)
    wanted msi && targets+=(divisalix_msi)
    { cmake --preset release-windows >/dev/null &&
        cmake --build --preset release-windows --parallel "$(nproc)" --target "${targets[@]}" >/dev/null; } ||
        fail "the Windows program or its installer did not build (see the errors above)."
    wanted exe && cp build-release-windows/bin/divisalix.exe "$dist/"
    wanted msi && cp build-release-windows/divisalix-*.msi "$dist/"
fi
exit 0
