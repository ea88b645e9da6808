#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and runs every test, in stages: the suite
# (default), the same suite under the sanitizers (sanitize), each fuzz target
# for a few seconds (fuzz), the Windows side under Wine (windows), each in
# the build folder of its preset, and whether the release's program and this
# release's package (which the suite makes into build/package) come out the
# same when built again elsewhere (reproducible).
#   test.sh [-v] [STAGE...]    the stages named, or all; -v shows their output
# Each stage's output goes to a log in its build folder, and what failed is
# shown from it. The run ends with one line per stage, its tests passed and
# failed or "skipped" and why, and then "N passed, N failed" over all; it
# fails when a test failed.
#
# Where this machine's release has no package of what the Windows side runs
# on (Wine), that stage builds divisalix.exe and runs only the tests that
# need no Wine, and its line says "skipped" with the reason; a skip alone
# does not fail the run (docs/testing.md says why).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

verbose=0
[ "${1:-}" != -v ] || { verbose=1; shift; }
all_stages=(default sanitize fuzz windows reproducible)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
    [[ " ${all_stages[*]} " == *" $stage "* ]] || { echo "test.sh: no stage $stage (${all_stages[*]})" >&2; exit 2; }
done
wanted() { [[ " ${stages[*]} " == *" $1 "* ]]; }

# What the Windows side needs and the release lacks is left out, rather than
# stop the run at apt-get; on Debian 12 and 13 nothing is, and what is
# missing is installed.
mapfile -t windows_absent < <(packages_not_in_release "${WINDOWS_TEST_PACKAGES[@]}")
windows_packages=()
for package in "${WINDOWS_TEST_PACKAGES[@]}"; do
    [[ " ${windows_absent[*]} " == *" $package "* ]] || windows_packages+=("$package")
done
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${windows_packages[@]}" "${FUZZ_PACKAGES[@]}" \
    "${RELEASE_PACKAGES[@]}"
install_build_dependencies
install_test_dependencies "${SESSION_TESTS[@]}"
cd "$DIVISALIX_ROOT"
windows_skip=
if [ ${#windows_absent[@]} -gt 0 ]; then
    windows_skip="$release_shown has no package ${windows_absent[*]}: divisalix.exe is built, but neither it nor its installer is run under Wine"
    echo "$windows_skip; everything else runs."
fi

summary=()
total_passed=0
total_failed=0

# begin STAGE LOG: the stage's output goes to LOG, a file in its build folder.
begin() {
    stage=$1
    log=$DIVISALIX_ROOT/$2
    mkdir -p "$(dirname "$log")"
    : >"$log"
    echo "== $stage (its output: $2)"
    SECONDS=0
}

# logged COMMAND...: runs COMMAND with its output in the stage's log (and on
# the terminal with -v), and returns its status.
logged() {
    if [ $verbose = 1 ]; then
        "$@" 2>&1 | tee -a "$log"
    else
        "$@" >>"$log" 2>&1
    fi
}

took() {
    if [ $SECONDS -ge 60 ]; then echo "$((SECONDS / 60)) min $((SECONDS % 60)) s"; else echo "$SECONDS s"; fi
}

# end PASSED FAILED [NOTE]: the stage's line in the summary.
end() {
    total_passed=$((total_passed + $1))
    total_failed=$((total_failed + $2))
    local line
    line=$(printf '%-13s %s passed, %s failed' "$stage:" "$1" "$2")
    [ -z "${3:-}" ] || line+=" ($3)"
    line+=", $(took)"
    summary+=("$line")
    echo "$line"
}

# The lines of a log that say why a build or configure step failed.
show_build_errors() {
    local errors
    echo "--- $stage: the build failed; from ${log#"$DIVISALIX_ROOT"/}:"
    errors=$(grep -E -B 2 -A 8 'error|Error|FAILED' "$log" || true)
    if [ -n "$errors" ]; then head -n 150 <<<"$errors"; else tail -n 60 "$log"; fi
}

# The failed tests' status lines and output, as ctest --output-on-failure
# writes them, and its list of them.
show_failed_tests() {
    echo "--- $stage: from ${log#"$DIVISALIX_ROOT"/}:"
    awk '/^ *Start +[0-9]+: / { show = 0; next }
         /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = /\*\*\*/ }
         /^The following tests FAILED:/ { show = 1 }
         /^[0-9]+% tests passed/ || /^Errors while running CTest/ { show = 0 }
         show' "$log"
}

# build PRESET: configures and builds the preset, or shows why it failed.
build() {
    logged cmake --preset "$1" && logged cmake --build --preset "$1" --parallel "$(nproc)" && return 0
    show_build_errors
    return 1
}

# run_tests PRESET [CTEST ARGUMENT...]: runs the preset's tests; sets passed
# and failed from ctest's closing line.
run_tests() {
    local status=0 counts
    logged ctest --preset "$1" --parallel "$(nproc)" "${@:2}" || status=$?
    counts=$(sed -nE 's/^[0-9]+% tests? passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$log" | tail -n 1)
    if [ -n "$counts" ]; then
        failed=${counts% *}
        passed=$((${counts#* } - failed))
    else
        passed=0
        failed=1
    fi
    [ $status -eq 0 ] && [ "$failed" -eq 0 ] && return 0
    [ "$failed" -gt 0 ] || failed=1
    show_failed_tests
}

# suite PRESET: builds the preset and runs its tests.
suite() {
    begin "$1" "$2"
    if build "$1"; then
        run_tests "$1"
        end "$passed" "$failed"
    else
        end 0 1 "the build failed"
    fi
}

wanted default && suite default build/test.log
wanted sanitize && suite sanitize build-sanitize/test.log

if wanted fuzz; then
    begin fuzz build-fuzz/fuzz.log
    status=0
    logged bash scripts/fuzz.sh 10 || status=$?
    passed=$(grep -c '^passed: fuzz_' "$log" || true)
    failed=$(grep -c '^FAILED: fuzz_' "$log" || true)
    if [ $status -ne 0 ] && [ "$failed" -eq 0 ]; then
        show_build_errors
        end "$passed" 1 "the build failed"
    else
        [ "$failed" -eq 0 ] || { echo "--- fuzz: from ${log#"$DIVISALIX_ROOT"/}:"; tail -n 80 "$log"; }
        end "$passed" "$failed"
    fi
fi

if wanted windows; then
    begin windows build-windows/test.log
    if ! build windows; then
        end 0 1 "the build failed"
    elif [ -z "$windows_skip" ]; then
        run_tests windows
        end "$passed" "$failed"
    else
        # The tests that need no Wine still run; those that do are counted.
        not_run=$(ctest --preset windows -N -LE without-wine | sed -n 's/^Total Tests: //p')
        run_tests windows -L without-wine
        total_passed=$((total_passed + passed))
        total_failed=$((total_failed + failed))
        line=$(printf '%-13s skipped: %s (%s tests not run; %s passed, %s failed without Wine), %s' "$stage:" \
            "$windows_skip" "$not_run" "$passed" "$failed" "$(took)")
        summary+=("$line")
        echo "$line"
    fi
fi

if wanted reproducible; then
    begin reproducible build/reproducible.log
    status=0
    logged bash scripts/check-reproducible.sh build/package || status=$?
    passed=$(grep -c '^same bytes: ' "$log" || true)
    failed=$(grep -c '^DIFFERENT: ' "$log" || true)
    if [ $status -ne 0 ]; then
        echo "--- reproducible: from ${log#"$DIVISALIX_ROOT"/}:"
        if [ "$failed" -gt 0 ]; then
            # head stops reading early, which a long report's sed may not
            # outlive; the summary still comes.
            sed -n '/^DIFFERENT: /,$p' "$log" | head -n 200 || true
        else
            tail -n 60 "$log"
            failed=1
        fi
    fi
    end "$passed" "$failed"
fi

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
[ "$total_failed" -eq 0 ]
