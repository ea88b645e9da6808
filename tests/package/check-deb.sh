#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes the Debian package from a build tree, unpacks it into a temporary
# folder and checks what it holds: check-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.divisalix.Divisalix
for file in usr/bin/divisalix usr/share/divisalix/hklm.reg \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/{16x16,32x32,64x64,128x128}/apps/$id.png; do
    [ -f "$work/root/$file" ] || fail "the package lacks $file"
done
[ -x "$work/root/usr/bin/divisalix" ] || fail "the program is not executable"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libc6; do
    grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Nothing may point back into the tree it was built in.
if grep -rlF "$build" "$work/root" >/dev/null; then
    fail "files refer to the build tree: $(grep -rlF "$build" "$work/root")"
fi

desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null

# It runs from where the package puts it: still up after two seconds.
set +e
QT_QPA_PLATFORM=offscreen timeout 2 "$work/root/usr/bin/divisalix"
status=$?
set -e
[ $status -eq 124 ] || fail "the packaged program ended with status $status"
echo "package ok: $(basename "$deb")"
