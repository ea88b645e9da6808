#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The install step puts the registry file where the installed program looks
# for it (registry::registryFileFor, whose places registrylocation_test
# checks): /etc for the prefix /usr, PREFIX/etc for any other, whichever
# prefix the build was configured with.
#   install_place_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for place in /usr:/etc/divisalix/hklm.reg /usr/local:/usr/local/etc/divisalix/hklm.reg \
             /opt/divisalix:/opt/divisalix/etc/divisalix/hklm.reg; do
    prefix=${place%%:*}
    file=${place#*:}
    rm -rf "$work" && mkdir -p "$work"
    DESTDIR=$work cmake --install "$build" --prefix "$prefix" >/dev/null
    [ -f "$work$file" ] || fail "installed into $prefix, the registry file is not $file: $(cd "$work" && find . -name hklm.reg)"
done
rm -rf "$work"
echo "the registry file goes where the program reads it"
