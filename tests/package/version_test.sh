#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The version has one home, project() in CMakeLists.txt, which the build
# passes here; what else names the release must agree with it:
#   version_test.sh VERSION SOURCE_DIR MANUAL_PAGE.gz...
# the AppStream metainfo's latest release, the upstream part of
# debian/changelog's latest version (between its epoch and its Debian
# revision), the date of that release (the metainfo's, and that of the
# changelog's first entry of the version), and the date in each manual page.
set -euo pipefail
version=$1 source_dir=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

release=$(grep -m 1 -o '<release version="[^"]*" date="[^"]*"' \
    "$source_dir/resources/org.divisalix.Divisalix.metainfo.xml") || fail "the metainfo names no release"
metainfo_version=$(sed 's/.*version="\([^"]*\)".*/\1/' <<<"$release")
date=$(sed 's/.*date="\([^"]*\)".*/\1/' <<<"$release")
[ "$metainfo_version" = "$version" ] || fail "the metainfo's latest release is $metainfo_version, CMake's is $version"

changelog=$source_dir/debian/changelog
debian_version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${debian_version#*:}
upstream=${upstream%-*}
[ "$upstream" = "$version" ] ||
    fail "debian/changelog's latest version is $debian_version, whose upstream version is not CMake's $version"
first=""
for ((entry = 0; ; entry++)); do
    entry_version=$(dpkg-parsechangelog -l "$changelog" -o "$entry" -c 1 -S Version)
    [ -n "$entry_version" ] || break
    entry_upstream=${entry_version#*:}
    [ "${entry_upstream%-*}" = "$version" ] || break
    first=$(dpkg-parsechangelog -l "$changelog" -o "$entry" -c 1 -S Timestamp)
done
[ "$(date -u -d "@$first" +%F)" = "$date" ] ||
    fail "debian/changelog's first entry of $version is of $(date -u -d "@$first" +%F), the metainfo's of $date"

for page in "$@"; do
    # Later scdoc escapes the date's hyphens (2026\-12\-13).
    header=$(zcat "$page" | grep -m 1 '^\.TH' | tr -d '\\')
    [[ $header == *"\"$date\""* ]] || fail "the manual page $page is not dated $date: $header"
done
echo "version $version of $date, in CMake, the metainfo, debian/changelog ($debian_version) and the manual pages"
