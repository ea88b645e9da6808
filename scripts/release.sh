#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes a release of the commit checked out, into dist/: the source as an
# archive of the commit, which is also the .orig of the Debian source
# package; for each stable Debian release, the main package's backport to
# it (scripts/release-pieces.sh), a source package versioned by a changelog
# entry that dch adds, and its package, built by pbuilder in a clean root of
# that release and read there by its lintian, with the package's .buildinfo
# and .changes; divisalix.exe and its installer; and SHA256SUMS over them.
#   release.sh [--again]
# Everything but the installer and the records of each build comes out the
# same byte for byte from the same commit, given the build environment that
# each .buildinfo records. With --again, each package is built a second time,
# in a new root and another folder, and diffoscope compares the two.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
again=false
case "${1:-}" in
    "") ;;
    --again) again=true ;;
    *) echo "usage: release.sh [--again]" >&2; exit 2 ;;
esac
install_missing git "${RELEASE_PACKAGES[@]}" "${ROOT_PACKAGES[@]}"
$again && install_missing diffoscope-minimal
cd "$DIVISALIX_ROOT"

[ -z "$(git status --porcelain --untracked-files=normal)" ] ||
    fail "the work tree has changes that are not committed; a release is made from a commit alone, so commit or stash them first."
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
work=$(mktemp -d "${TMPDIR:-/tmp}/divisalix-release.XXXXXX")
trap '"${sudo[@]}" rm -rf "$work"' EXIT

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

# build_in_root NUMBER FOLDER [BUILDDIR]: pbuilder makes a new root of that
# Debian release and builds in it, at BUILDDIR (pbuilder's own by default),
# the binary package of that release's source package in dist/ into FOLDER,
# with its .buildinfo and .changes; its hook runs the root's lintian.
build_in_root() {
    local number=$1 result=$2 codename=${STABLE_RELEASES[$1]} place name
    name=$(package_stem "$number")
    place=$(mktemp -d "$work/root-$codename.XXXXXX")
    local options=(--basetgz "$place/base.tgz" --buildplace "$place" --aptcache "" --distribution "$codename"
        --mirror "$mirror")
    [ -z "$security" ] || options+=(--othermirror "deb $security $codename-security main")
    # Another folder in the root: pbuilder takes that from a configuration file only.
    [ -z "${3:-}" ] || { printf 'BUILDDIR=%s\n' "$3" >"$place/pbuilderrc" && options+=(--configfile "$place/pbuilderrc"); }
    # The package's times are its changelog's, whatever the caller names.
    local pbuilder=("${sudo[@]}" env -u SOURCE_DATE_EPOCH pbuilder)
    echo "== Debian $number ($codename): a clean root"
    "${pbuilder[@]}" create "${options[@]}" >"$place/create.log" 2>&1 || {
        tail -n 40 "$place/create.log" >&2
        fail "pbuilder could not make a clean root of Debian $number (see its output above); no package for it."
    }
    echo "== Debian $number ($codename): the package"
    "${pbuilder[@]}" build "${options[@]}" --buildresult "$result" \
        --debbuildopts "--build=binary -v$(backport_changes_since)" --hookdir "$DIVISALIX_ROOT/packaging/pbuilder" \
        "dist/$name.dsc" >"$place/build.log" 2>&1 || {
        tail -n 60 "$place/build.log" >&2
        fail "pbuilder could not build or lint the package for Debian $number (see its output above)."
    }
    grep -F 'found nothing at any level' "$place/build.log"
    "${sudo[@]}" rm -rf "$place"
}

rm -rf dist
mkdir dist
git archive --format=tar --prefix="divisalix-$upstream/" HEAD | gzip -9n >"dist/divisalix-$upstream.tar.gz"
cp "dist/divisalix-$upstream.tar.gz" "dist/divisalix_$upstream.orig.tar.gz"
releases=($(printf '%s\n' "${!STABLE_RELEASES[@]}" | sort -n))
bash scripts/release-pieces.sh "$PWD/dist" source "${releases[@]/#/backport-}" exe msi
for number in "${releases[@]}"; do
    build_in_root "$number" "$PWD/dist"
done
if $again; then
    for number in "${releases[@]}"; do
        build_in_root "$number" "$work/again" /srv/again
        deb=$(package_stem "$number")_$(dpkg-architecture -qDEB_HOST_ARCH).deb
        diffoscope --text - --no-progress "dist/$deb" "$work/again/$deb" ||
            fail "the package for Debian $number came out different the second time (see above)."
        echo "same bytes: $deb"
    done
fi
(cd dist && sha256sum -- * >SHA256SUMS)
echo "Divisalix $version, from commit $(git rev-parse --short HEAD):"
ls -l dist
