#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian source package, the package of this machine's release
# and divisalix.exe as a release does, once from this tree and once from a
# copy of it at another path, and compares them byte for byte:
#   check-reproducible.sh [HERE]
# HERE holds this tree's pieces where they are made already (the test
# command's package, say); what it lacks is made into it. On a difference it
# says which file, where its bytes first differ and what differs inside it;
# then it fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$DIVISALIX_ROOT/scripts/same-bytes.sh"
install_missing git diffutils diffoscope-minimal "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
here=${1:-}
[ -z "$here" ] || here=$(realpath "$here")
cd "$DIVISALIX_ROOT"

work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-again.XXXXXX")
trap 'rm -rf "$work"' EXIT
# One time for both Windows builds: the commit's, or now for a tree that is
# no clone.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

# The copy holds what the tree holds, changes not yet committed included,
# and nothing built.
mkdir "$work/tree"
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$work/tree"

# +debN on a release with a number (release_number, setup.sh); on testing
# and unstable, which have none, the source's version alone.
version=$(dpkg-parsechangelog -S Version)
deb=divisalix_${version}${release_number:++deb$release_number}_amd64.deb
[ -n "$here" ] || here=$work/here
pieces=(exe)
[ -f "$here/$deb" ] || pieces+=(source deb)
bash scripts/release-pieces.sh "$here" "${pieces[@]}"
bash "$work/tree/scripts/release-pieces.sh" "$work/there" source deb exe
same_bytes "$here" "$work/there" "divisalix_$version.dsc" "divisalix_$version.tar.xz" "$deb" divisalix.exe
