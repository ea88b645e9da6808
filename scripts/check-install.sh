#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs a release's Debian package as a user does, with apt-get, and runs
# the package's installed-package tests (debian/tests/control) against it
# with Debian's autopkgtest, on this machine: check-install.sh DEB
# Meant for a new machine of the release the package is built for; the
# package stays installed.
set -euo pipefail
deb=$(realpath "${1:?usage: check-install.sh DEB}")
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb"
. /etc/os-release
echo "Installed $(dpkg-query -W -f='${Package} ${Version}' divisalix) on $PRETTY_NAME"

install_missing autopkgtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The tests come from this tree and run on this machine (the null testbed);
# --no-built-binaries: the package they test is the one installed above,
# not one built from the tree. autopkgtest installs what each test needs.
status=0
"${sudo[@]}" autopkgtest --no-built-binaries --output-dir "$work/out" --summary-file "$work/summary" \
    "$DIVISALIX_ROOT/" -- null || status=$?
echo "--- the installed-package tests of $(basename "$deb") on $PRETTY_NAME:"
cat "$work/summary"
exit $status
