#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes a release of the commit checked out, into dist/: the Debian package,
# divisalix.exe, its installer, the source as an archive of the commit, and
# SHA256SUMS over them. Everything but the installer comes out the same byte
# for byte from the same commit, wherever and whenever it is made: anyone
# can check a release against its source by making it again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing git "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
cd "$DIVISALIX_ROOT"

if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    echo "release.sh: the work tree has changes that are not committed; a release is made from a commit" \
        "alone, so commit or stash them first." >&2
    exit 1
fi
version=$(sed -n 's/^project(Divisalix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt's project()." >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

rm -rf dist
mkdir dist
bash scripts/release-pieces.sh "$PWD/dist"
git archive --format=tar --prefix="divisalix-$version/" HEAD | gzip -9n >"dist/divisalix-$version.tar.gz"
(cd dist && sha256sum -- * >SHA256SUMS)
echo "Divisalix $version, from commit $(git rev-parse --short HEAD):"
ls -l dist
