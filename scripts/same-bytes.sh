# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Sourced by bash: same_bytes HERE THERE [NAME...] compares each named file
# (every file in HERE when none is named) with the one of that name in
# THERE, byte for byte. It prints "same bytes: NAME" for each that matches;
# for each that does not, which file, how many bytes apart and where they
# first differ, then diffoscope's account of what differs inside (a
# package's files, their times or owners, a program's sections). Returns 1
# when any differs.
same_bytes() {
    local here=$1 there=$2 name status=0
    shift 2
    local names=("$@")
    if [ ${#names[@]} -eq 0 ]; then
        for name in "$here"/*; do names+=("$(basename "$name")"); done
    fi
    for name in "${names[@]}"; do
        if cmp -s "$here/$name" "$there/$name"; then
            echo "same bytes: $name"
            continue
        fi
        status=1
        if [ ! -f "$there/$name" ]; then
            echo "DIFFERENT: $name was made once only; the second build has: $(ls "$there")" >&2
            continue
        fi
        echo "DIFFERENT: $name, built in two folders," \
            "$(cmp -l "$here/$name" "$there/$name" 2>/dev/null | wc -l) bytes apart:" >&2
        cmp "$here/$name" "$there/$name" >&2 || true
        diffoscope --text - --no-progress "$here/$name" "$there/$name" >&2 || true
    done
    return $status
}
