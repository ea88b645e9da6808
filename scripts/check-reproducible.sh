#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Whether a release's pieces come out the same when built again elsewhere:
#   check-reproducible.sh [HERE]
# divisalix.exe and the Debian source packages (the main one and, on a
# stable release, its backport to it) are built once from this tree and
# once from a copy of it at another path, and diffoscope compares them; the
# package of this machine's release is built twice from its source package
# by Debian's reprotest, which varies what a build may not depend on
# and has diffoscope say what differs. HERE holds this tree's pieces where
# they are made already (the test command's source package, say); what it
# lacks is made into it. Prints "same bytes: NAME" for each piece that
# matches, "DIFFERENT: NAME" and what differs for each that does not; then
# fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing git diffoscope-minimal reprotest "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
here=${1:-}
[ -z "$here" ] || here=$(realpath "$here")
cd "$DIVISALIX_ROOT"
work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-again.XXXXXX")
trap 'rm -rf "$work"' EXIT
# One time for the Windows program in both trees: the copy is no clone.
export SOURCE_DATE_EPOCH=$source_date_epoch

version=$(dpkg-parsechangelog -S Version)
name=divisalix_${version#*:}
upstream=${version#*:}
upstream=${upstream%-*}
# This release's source package: on a stable release, the main one's
# backport, made and compared beside it.
own=$(package_stem "$release_number")
sources=(source)
[ "$own" = "$name" ] || sources+=("backport-$release_number")
[ -n "$here" ] || here=$work/here
pieces=(exe)
[ -f "$here/$name.dsc" ] && [ -f "$here/$own.dsc" ] || pieces+=("${sources[@]}")
bash scripts/release-pieces.sh "$here" "${pieces[@]}"
mkdir "$work/tree"
tree_archive . | tar -xf - -C "$work/tree"
bash "$work/tree/scripts/release-pieces.sh" "$work/there" "${sources[@]}" exe

files=("divisalix_$upstream.orig.tar.gz" "$name.dsc" "$name.debian.tar.xz")
[ "$own" = "$name" ] || files+=("$own.dsc" "$own.debian.tar.xz")
status=0
for file in "${files[@]}" divisalix.exe; do
    if diffoscope --text "$work/diffoscope.txt" --no-progress "$here/$file" "$work/there/$file"; then
        echo "same bytes: $file"
    else
        echo "DIFFERENT: $file, built from this tree and from a copy of it at another path:"
        cat "$work/diffoscope.txt"
        status=1
    fi
done

# reprotest unpacks the source package and builds it twice, the second time
# at another path and time, in another locale, time zone, umask, home,
# kernel personality and number of CPUs; it leaves out here the variations
# that need a file system in user space (file order), another system name or
# another user, which a container may not give.
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
if (cd "$work" && env -u SOURCE_DATE_EPOCH reprotest --vary=-fileordering,-domain_host,-user_group \
    --store-dir "$work/reprotest" "$here/$own.dsc" -- null) >"$work/reprotest.log" 2>&1; then
    echo "same bytes: ${own}_$arch.deb, built twice by reprotest"
else
    echo "DIFFERENT: ${own}_$arch.deb, built twice by reprotest:"
    cat "$work/reprotest.log"
    status=1
fi
exit $status
