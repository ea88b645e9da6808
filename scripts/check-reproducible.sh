#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Builds divisalix.exe and the Debian package as a release does, once from
# this tree and once from a copy of it at another path, and compares them
# byte for byte. On a difference it says which file, where its bytes first
# differ, and for the package which of its files differ; then it fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing git diffutils "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
cd "$DIVISALIX_ROOT"

work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-again.XXXXXX")
trap 'rm -rf "$work"' EXIT
# One time for both: the commit's, or now for a tree that is no clone.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

# The copy holds what the tree holds, changes not yet committed included,
# and nothing built.
mkdir "$work/tree"
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$work/tree"

bash scripts/release-pieces.sh "$work/here" deb exe
bash "$work/tree/scripts/release-pieces.sh" "$work/there" deb exe

status=0
for here in "$work"/here/*; do
    name=$(basename "$here")
    there="$work/there/$name"
    if cmp -s "$here" "$there"; then
        echo "same bytes: $name"
        continue
    fi
    status=1
    echo "DIFFERENT: $name, built in two folders, $(cmp -l "$here" "$there" 2>/dev/null | wc -l) bytes apart:" >&2
    cmp "$here" "$there" >&2 || true
    if [[ $name == *.deb ]]; then
        dpkg-deb -R "$here" "$work/deb-here" && dpkg-deb -R "$there" "$work/deb-there"
        diff -rq "$work/deb-here" "$work/deb-there" | sed "s|$work/||g" >&2 || true
        # The same files may still differ in their times, owners or order.
        diff <(dpkg-deb -c "$here") <(dpkg-deb -c "$there") >&2 || true
    fi
done
exit $status
