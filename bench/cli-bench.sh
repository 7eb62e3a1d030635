#!/bin/sh
# The command line's own cost, side by side with another build of the
# program (normally one from before a change): "renamer --version" and a
# 1,000-file "renamer rename", alternating the two programs.
#
#   bench/cli-bench.sh OTHER_RENAMER [REPEATS]
#
# REPEATS defaults to 9 (the median counts); each --version sample is 20 runs.
# Target: this build within 1.1 times the other's time for both.
set -eu
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: $0 OTHER_RENAMER [REPEATS]" >&2; exit 2; }
OTHER="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
REPEATS="${2:-9}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
THIS="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"

us() { echo $(( $(date +%s%N) / 1000 )); }

version_sample() { # PROGRAM
    start=$(us)
    n=0
    while [ "$n" -lt 20 ]; do "$1" --version >/dev/null; n=$((n + 1)); done
    echo $(( ($(us) - start) / 20 ))
}

rename_sample() { # PROGRAM
    rm -rf "$WORK/d"; mkdir -p "$WORK/d"
    python3 -c '
import os, sys
for i in range(1, 1001):
    open(os.path.join(sys.argv[1], "IMG_%06d.JPG" % i), "wb").close()
' "$WORK/d"
    sync
    start=$(us)
    "$1" rename "$WORK/d" --type name --name Trip >/dev/null
    echo $(( $(us) - start ))
}

: > "$WORK/v_this"; : > "$WORK/v_other"; : > "$WORK/r_this"; : > "$WORK/r_other"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    version_sample "$THIS" >> "$WORK/v_this"
    version_sample "$OTHER" >> "$WORK/v_other"
    rename_sample "$THIS" >> "$WORK/r_this"
    rename_sample "$OTHER" >> "$WORK/r_other"
    i=$((i + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v vt="$(median "$WORK/v_this")" -v vo="$(median "$WORK/v_other")" \
    -v rt="$(median "$WORK/r_this")" -v ro="$(median "$WORK/r_other")" 'BEGIN {
    printf "%-22s %10s %10s %7s\n", "", "this ms", "other ms", "ratio"
    printf "%-22s %10.2f %10.2f %7.2f\n", "--version", vt / 1000, vo / 1000, vt / vo
    printf "%-22s %10.2f %10.2f %7.2f\n", "rename, 1,000 files", rt / 1000, ro / 1000, rt / ro
    print "target: each ratio at most 1.1"
}'
