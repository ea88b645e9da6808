#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Soaking: soak.sh N [PRESET...]
# Runs the native suite, the sanitizer suite and the Windows suite (or the
# presets named) N times each, with one busy loop per core beside them, as a
# loaded machine would, and prints each test that failed at least once: in
# how many of the N runs, and the first failure's message. A test that fails
# here now and then is a red run that no change caused, waiting for a
# newcomer; make it wait for what it checks. Each test keeps its own timeout.
# Every run's report stays in build-soak/. Exits 1 when a test failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

runs=${1:?usage: soak.sh N [PRESET...]}
shift
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default sanitize windows)

# Where the release has no Wine, the Windows suite is left out, and said so.
mapfile -t windows_absent < <(packages_not_in_release "${WINDOWS_TEST_PACKAGES[@]}")
windows_packages=("${WINDOWS_TEST_PACKAGES[@]}")
if [ ${#windows_absent[@]} -gt 0 ]; then
    windows_packages=()
    kept=()
    for preset in "${presets[@]}"; do [ "$preset" = windows ] || kept+=("$preset"); done
    [ ${#kept[@]} -lt ${#presets[@]} ] && echo "$release_shown has no package ${windows_absent[*]}: the windows suite is not soaked."
    presets=("${kept[@]}")
    [ ${#presets[@]} -gt 0 ] || exit 1
fi
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${windows_packages[@]}"
install_build_dependencies
install_test_dependencies "${SESSION_TESTS[@]}"
cd "$DIVISALIX_ROOT"
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
done

reports=$DIVISALIX_ROOT/build-soak
rm -rf "$reports"
mkdir -p "$reports"

busy=()
stop_busy() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap stop_busy EXIT
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy+=($!)
done

for run in $(seq "$runs"); do
    for preset in "${presets[@]}"; do
        echo "== run $run of $runs: $preset"
        # A failing run is what this looks for: it is counted, not stopped at.
        ctest --preset "$preset" --parallel "$(nproc)" --output-junit "$reports/$preset-$run.xml" \
            >"$reports/$preset-$run.log" 2>&1 || true
        tail -n 3 "$reports/$preset-$run.log"
    done
done
stop_busy

python3 - "$reports" "$runs" "${presets[@]}" <<'EOF'
import re
import sys
import xml.etree.ElementTree as ElementTree

reports, runs, presets = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# The line that says what went wrong: a GoogleTest or Qt Test failure, a
# Python one, a sanitizer's report, a timeout.
TELLING = re.compile(r"Failure|FAIL!|^FAIL|Error|error:|Sanitizer|Timeout|fail|did not|Which is", re.I)


def first_message(case):
    failure = case.find("failure")
    output = case.findtext("system-out") or ""
    # The session bus's daemon complains of its file limit in every test
    # that starts one; that says nothing of the failure.
    lines = [line.strip() for line in output.splitlines() if line.strip() and not line.startswith("dbus-daemon")]
    telling = [line for line in lines if TELLING.search(line)]
    if telling:
        return telling[0]
    if failure is not None and failure.get("message"):
        return failure.get("message")
    return lines[-1] if lines else "(no output)"


failed = {}
for preset in presets:
    for run in range(1, runs + 1):
        try:
            suite = ElementTree.parse("%s/%s-%d.xml" % (reports, preset, run)).getroot()
        except (OSError, ElementTree.ParseError) as error:
            failed.setdefault((preset, "(the whole suite)"), []).append(str(error))
            continue
        for case in suite.iter("testcase"):
            if case.get("status") == "fail" or case.find("failure") is not None:
                failed.setdefault((preset, case.get("name")), []).append(first_message(case))

print()
print("%-10s %-34s %-7s %s" % ("preset", "test", "failed", "first failure"))
for (preset, name), messages in sorted(failed.items()):
    print("%-10s %-34s %d of %d  %s" % (preset, name, len(messages), runs, messages[0][:160]))
if not failed:
    print("(none: every test passed in each of the %d runs of %s)" % (runs, ", ".join(presets)))
sys.exit(1 if failed else 0)
EOF
