#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Makes the Debian package of this machine's release and its source package
# into DIST, as a release does (scripts/release-pieces.sh), and checks them:
# what the package holds, what it depends on, and what Debian's checker
# finds in both.
#   check-deb.sh DIST SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$2" && pwd)
rm -rf "$1"
bash "$source_dir/scripts/release-pieces.sh" "$1" source deb
dist=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# release_number: this machine's release's, empty on testing and unstable.
source "$source_dir/scripts/setup.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The package's version is this release's (on a stable release the main
# package's backport), the file's name without the epoch; beside it, the
# .buildinfo and .changes that record its build.
version=$(package_version "$release_number")
stem=$(package_stem "$release_number")
deb=$dist/${stem}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || fail "no package $(basename "$deb") for $release_shown in $dist: $(ls "$dist")"
for record in buildinfo changes; do
    [ -f "${deb%.deb}.$record" ] || fail "no $(basename "${deb%.deb}.$record") beside the package in $dist: $(ls "$dist")"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
grep -qx "Version: $version" "${deb%.deb}.buildinfo" || fail "the .buildinfo does not name the version $version"
dsc=$dist/$stem.dsc
# Upgrades take the packages in order: those released before, then Debian
# 12's backport, Debian 13's and the main package.
order=(1.0.0+deb12 1.0.0+deb13)
for number in $(printf '%s\n' "${!STABLE_RELEASES[@]}" | sort -n); do order+=("$(package_version "$number")"); done
order+=("$(package_version)")
for ((i = 1; i < ${#order[@]}; i++)); do
    dpkg --compare-versions "${order[i - 1]}" lt "${order[i]}" ||
        fail "version ${order[i]} does not sort above ${order[i - 1]}, so an upgrade would not take it"
done
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
id=org.divisalix.Divisalix
for file in usr/bin/divisalix etc/divisalix/hklm.reg \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/{16x16,32x32,64x64,128x128}/apps/$id.png \
            usr/share/doc/divisalix/copyright usr/share/doc/divisalix/changelog.Debian.gz \
            usr/share/man/man1/divisalix.1.gz usr/share/man/es/man1/divisalix.1.gz; do
    [ -f "$work/root/$file" ] || fail "the package lacks $file"
done
[ -x "$work/root/usr/bin/divisalix" ] || fail "the program is not executable"

# A backport's changelog entry is dated a second after the main one's,
# however long its making took, so that the same commit makes it alike.
if [ "$version" != "$(package_version)" ]; then
    zcat "$work/root/usr/share/doc/divisalix/changelog.Debian.gz" >"$work/changelog"
    entry=$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)
    main=$(dpkg-parsechangelog -l "$work/changelog" -o 1 -c 1 -S Timestamp)
    [ "$entry" -eq $((main + 1)) ] ||
        fail "the backport's changelog entry is dated $((entry - main)) s after the main one's, not 1 s: $(head -n 8 "$work/changelog")"
fi

# The registry file is the administrator's: kept across upgrades. It names
# the release's own system-information program (registry/SysinfoProgram.cmake),
# which the package recommends, whatever the building machine had installed.
sysinfo=$(cmake -P "$source_dir/registry/SysinfoProgram.cmake")
[ "$(cat "$work/control/conffiles")" = /etc/divisalix/hklm.reg ] \
    || fail "conffiles is not /etc/divisalix/hklm.reg: $(cat "$work/control/conffiles")"
sed "s|@_sysinfo_value@|/usr/bin/$sysinfo|" "$source_dir/registry/hklm.reg.in" |
    cmp -s - "$work/root/etc/divisalix/hklm.reg" \
    || fail "the packaged registry file does not name /usr/bin/$sysinfo: $(cat "$work/root/etc/divisalix/hklm.reg")"

# The libraries' packages as the building release names them: Debian 13's
# 64-bit time transition renamed libqt6core6 to libqt6core6t64, for one.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
library_packages=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6; do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -n 1 | cut -d: -f1) \
        || fail "no installed package holds $library"
    [ -n "$owner" ] || fail "no installed package holds $library"
    library_packages+=("$owner")
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in "${library_packages[@]}" qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
    grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in "$sysinfo" qt6-wayland; do
    grep -q "\b$package\b" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

# Nothing may point back into the folder it was built in.
if grep -rlE 'divisalix-pieces\.[[:alnum:]]{6}' "$work/root" >/dev/null; then
    fail "files refer to the build folder: $(grep -rlE 'divisalix-pieces\.[[:alnum:]]{6}' "$work/root")"
fi

desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null

# Debian's own checker, which also reads the manual pages through groff, at
# every level it has: anything it finds in the package, its source or the
# record of its build that the overrides do not explain fails.
for package in "$dsc" "${deb%.deb}.changes"; do
    if ! findings=$(lintian --display-info --display-experimental --pedantic \
        --fail-on error,warning,info,pedantic,experimental "$package" 2>&1); then
        fail "lintian on $(basename "$package"): $findings"
    fi
done

for page in man1 es/man1; do
    text=$(MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/$page/divisalix.1.gz" 2>&1 >/dev/null)
    [ -z "$text" ] || fail "the manual page $page warns: $text"
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$work/root/usr/share/man/es/man1/divisalix.1.gz" 2>/dev/null \
    | grep -q "ESTADO DE SALIDA" || fail "the Spanish manual page has no exit status section"

# It runs from where the package puts it: still up after two seconds.
set +e
QT_QPA_PLATFORM=offscreen timeout 2 "$work/root/usr/bin/divisalix"
status=$?
set -e
[ $status -eq 124 ] || fail "the packaged program ended with status $status"
# Without a display it says so, in Spanish, and ends with status 1.
set +e
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/divisalix" 2>&1)
status=$?
set -e
expected="divisalix: no hay ninguna pantalla gráfica (ni DISPLAY ni WAYLAND_DISPLAY están definidas); inícielo desde una sesión de escritorio o, sin ella, así: xvfb-run divisalix"
[ $status -eq 1 ] && [ "$said" = "$expected" ] || fail "without a display: status $status, said: $said"
echo "package ok: $(basename "$deb")"
