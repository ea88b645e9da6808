#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes a release of the commit checked out, into dist/: a Debian package for
# each Debian release, each built in a clean root of that release, and the
# source package they are built from; divisalix.exe and its installer; the
# source as an archive of the commit; and SHA256SUMS over them.
#   release.sh [--again]
# Everything but the installer comes out the same byte for byte from the
# same commit, wherever and whenever it is made: anyone can check a release
# against its source by making it again. With --again, each Debian package is
# built a second time, in a new root and another folder, and the two are
# compared before anything is summed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$DIVISALIX_ROOT/scripts/same-bytes.sh"
again=false
case "${1:-}" in
    "") ;;
    --again) again=true ;;
    *) echo "usage: release.sh [--again]" >&2; exit 2 ;;
esac
install_missing git "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}" "${ROOT_PACKAGES[@]}"
$again && install_missing diffoscope-minimal
cd "$DIVISALIX_ROOT"

if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    echo "release.sh: the work tree has changes that are not committed; a release is made from a commit" \
        "alone, so commit or stash them first." >&2
    exit 1
fi
version=$(sed -n 's/^project(Divisalix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt's project()." >&2; exit 1; }
[ "$(dpkg-parsechangelog -S Version)" = "$version" ] || {
    echo "release.sh: debian/changelog's latest version is $(dpkg-parsechangelog -S Version)," \
        "CMakeLists.txt's is $version; add the release to debian/changelog." >&2
    exit 1
}
fail() {
    echo "release.sh: $1" >&2
    exit 1
}
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-release.XXXXXX")
trap '"${sudo[@]}" rm -rf "$work"' EXIT

# The Debian releases a package is built for, by number and code name.
releases=(12 13)
declare -A codenames=([12]=bookworm [13]=trixie)

# The roots come from the mirror this machine's own apt sources name, and
# the security updates of each release from its security archive, where
# they name one.
debian_archive() {
    apt-get indextargets --format '$(REPO_URI)' "Label: $1" 'Created-By: Packages' | sort -u | head -n 1
}
[ -n "$(debian_archive Debian)" ] || "${sudo[@]}" apt-get update -qq
mirror=$(debian_archive Debian)
security=$(debian_archive Debian-Security)
[ -n "$mirror" ] || fail "this machine's apt sources name no Debian archive to make the clean roots from."

# build_in_root NUMBER FOLDER [BUILDDIR]: the package for that Debian release,
# built by pbuilder in a new root of it from the source package in dist/,
# into FOLDER, then read by that release's lintian. BUILDDIR is the folder in
# the root that it is built in.
build_in_root() {
    local number=$1 result=$2 codename=${codenames[$1]} place
    place=$(mktemp -d "$work/root-$codename.XXXXXX")
    mkdir -p "$result" "$place/aptcache"
    local options=(--basetgz "$place/base.tgz" --buildplace "$place" --aptcache "$place/aptcache"
        --distribution "$codename" --mirror "$mirror")
    [ -z "$security" ] || options+=(--othermirror "deb $security $codename-security main")
    printf 'BUILDDIR=%s\n' "${3:-/build}" >"$place/pbuilderrc"
    # The package's times are its changelog's, as wherever Debian's tools
    # build it, whatever time the caller's environment names.
    local pbuilder=("${sudo[@]}" env -u SOURCE_DATE_EPOCH pbuilder)
    echo "== Debian $number ($codename): a clean root"
    "${pbuilder[@]}" create --configfile "$place/pbuilderrc" "${options[@]}" >"$place/create.log" 2>&1 || {
        tail -n 40 "$place/create.log" >&2
        fail "pbuilder could not make a clean root of Debian $number (see its output above); no package for it."
    }
    echo "== Debian $number ($codename): the package"
    "${pbuilder[@]}" build --configfile "$place/pbuilderrc" "${options[@]}" --buildresult "$place/result" \
        --debbuildopts -b --hookdir "$DIVISALIX_ROOT/packaging/pbuilder" dist/divisalix_"$version".dsc \
        >"$place/build.log" 2>&1 || {
        tail -n 60 "$place/build.log" >&2
        fail "pbuilder could not build or lint the package for Debian $number (see its output above)."
    }
    grep -F 'found no error and no warning' "$place/build.log"
    cp "$place/result/divisalix_${version}+deb${number}_amd64.deb" "$result/" ||
        fail "the build for Debian $number made no divisalix_${version}+deb${number}_amd64.deb."
    "${sudo[@]}" rm -rf "$place"
}

rm -rf dist
mkdir dist
bash scripts/release-pieces.sh "$PWD/dist" source exe msi
for number in "${releases[@]}"; do
    build_in_root "$number" dist
done
if $again; then
    for number in "${releases[@]}"; do
        build_in_root "$number" "$work/again" /srv/again
        same_bytes dist "$work/again" "divisalix_${version}+deb${number}_amd64.deb" ||
            fail "the package for Debian $number came out different the second time (see above)."
    done
fi
git archive --format=tar --prefix="divisalix-$version/" HEAD | gzip -9n >"dist/divisalix-$version.tar.gz"
(cd dist && sha256sum -- * >SHA256SUMS)
echo "Divisalix $version, from commit $(git rev-parse --short HEAD):"
ls -l dist
