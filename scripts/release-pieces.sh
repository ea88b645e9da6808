#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Builds pieces of a release from the tree this script sits in:
#   release-pieces.sh DIST [PIECE...]
# PIECE: source, backport-12, backport-13, deb, exe or msi; all but the
# backports if none. Into the folder DIST:
#   source  the Debian source package, made by dpkg-source from its .orig:
#           DIST's divisalix_VERSION.orig.tar.gz, the release's source
#           archive, where the release has put it there; else an archive of
#           the tree's files, changes not yet committed included
#   backport-N  the source package for Debian N, the main one backported
#           to that stable release (made first when DIST has none)
#   deb     the Debian package of this machine's release with its .buildinfo
#           and .changes, built by dpkg-buildpackage from that release's
#           source package in DIST (made first when DIST has none): the
#           backport on a stable release, the main one on testing and
#           unstable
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

install_missing "${PACKAGING_PACKAGES[@]}"
cd "$DIVISALIX_ROOT"
mkdir -p "$dist"
dist=$(cd "$dist" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-pieces.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The source package's name, and its .orig's, take the version without its
# epoch; the .orig's, without the Debian revision either.
version=$(dpkg-parsechangelog -S Version)
name=divisalix_${version#*:}
upstream=${version#*:}
upstream=${upstream%-*}

# The source package that this machine's release builds, and the backports
# to make.
here=$(package_stem "$release_number")
backports=()
for number in "${!STABLE_RELEASES[@]}"; do
    backport=$(package_stem "$number")
    { wanted "backport-$number" || { wanted deb && [ "$here" = "$backport" ]; }; } &&
        [ ! -f "$dist/$backport.dsc" ] && backports+=("$number")
done

if wanted source || { [ ! -f "$dist/$name.dsc" ] && { wanted deb || [ ${#backports[@]} -gt 0 ]; }; }; then
    orig=divisalix_$upstream.orig.tar.gz
    [ -f "$dist/$orig" ] || tree_archive "divisalix-$upstream" | gzip -9n >"$dist/$orig"
    tar -xzf "$dist/$orig" -C "$work"
    # dpkg-source takes the .orig from the folder it writes into; the
    # files' times are the changelog's, as it sets them.
    (cd "$dist" && env -u SOURCE_DATE_EPOCH dpkg-source --build "$work/divisalix-$upstream" >/dev/null) ||
        fail "dpkg-source could not make the source package (see the errors above)."
    rm -rf "$work/divisalix-$upstream"
fi

# A backport as Debian's backporters make one: the main package's source,
# its packaging backported (backport_packaging), with a changelog entry of
# its own, 1:1.0.0-1~bpo12+1 for 1:1.0.0-1 on Debian 12, which sorts below
# the next release's and the main one. The entry is dated a second after
# the main one, so that the same commit makes the same entry: faketime
# holds the clock there (-f), as a clock that ran on from that second gave
# a later date to an entry that dch wrote on a busy machine.
for number in ${backports[@]+"${backports[@]}"}; do
    tree=$work/backport-$number
    dpkg-source --extract "$dist/$name.dsc" "$tree" >"$work/extract.log" 2>&1 || {
        cat "$work/extract.log" >&2
        fail "dpkg-source could not unpack $name.dsc (see the errors above)."
    }
    backport_packaging "$tree"
    when=$(date -u -d "@$(($(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp) + 1))" '+%F %T')
    codename=${STABLE_RELEASES[$number]}
    (cd "$tree" && TZ=UTC faketime -f "$when" dch --no-conf --controlmaint --local "~bpo$number+" \
        --distribution "$codename-backports" \
        "Rebuild for $codename-backports: debhelper compatibility level 13, Priority and Rules-Requires-Root named.")
    (cd "$dist" && env -u SOURCE_DATE_EPOCH dpkg-source --build "$tree" >/dev/null) ||
        fail "dpkg-source could not make the source package for Debian $number (see the errors above)."
    rm -rf "$tree"
done

if wanted deb; then
    dpkg-source --extract "$dist/$here.dsc" "$work/build" >"$work/extract.log" 2>&1 || {
        cat "$work/extract.log" >&2
        fail "dpkg-source could not unpack $here.dsc (see the errors above)."
    }
    install_build_dependencies "$work/build" ||
        fail "what debian/control names to build the package with could not be installed (see the errors above)."
    since=()
    [ "$here" = "$name" ] || since=(-v"$(backport_changes_since)")
    (cd "$work/build" && env -u SOURCE_DATE_EPOCH -u QT_RCC_SOURCE_DATE_OVERRIDE \
        dpkg-buildpackage --build=binary --no-sign "${since[@]}" >"$work/dpkg-buildpackage.log" 2>&1) || {
        cat "$work/dpkg-buildpackage.log" >&2
        fail "dpkg-buildpackage could not make the Debian package (see its output above)."
    }
    # The debug symbols' package too, which the .changes names.
    cp "$work"/*.deb "$work/${here}"_*.buildinfo "$work/${here}"_*.changes "$dist/"
fi

if wanted exe || wanted msi; then
    install_missing "${WINDOWS_RELEASE_PACKAGES[@]}"
    install_build_dependencies -P nocheck
    # Qt's resource compiler stamps each file it packs with its modification
    # time, which a fresh clone sets to the time of cloning.
    export SOURCE_DATE_EPOCH=$source_date_epoch QT_RCC_SOURCE_DATE_OVERRIDE=$source_date_epoch
    targets=(divisalix)
    wanted msi && targets+=(divisalix_msi)
    { cmake --preset release-windows >/dev/null &&
        cmake --build --preset release-windows --parallel "$(nproc)" --target "${targets[@]}" >/dev/null; } ||
        fail "the Windows program or its installer did not build (see the errors above)."
    wanted exe && cp build-release-windows/bin/divisalix.exe "$dist/"
    wanted msi && cp build-release-windows/divisalix-*.msi "$dist/"
fi
exit 0
