#!/bin/sh
# The added types end to end: "renamer rename --dry-run" over COUNT
# camera-like files by Replace Text, Change Letter Case (title), Insert Text
# and Remove Characters, and by a pattern with {modified},
# side by side with "Change only the file name" (by name, and numbered by
# the date modified as the pattern is), taking turns; medians of REPEATS.
#
#   bench/dry-run-bench.sh [COUNT] [REPEATS]     defaults: 100000, 7
#
# Targets: each edit at most 1.3 times the name type, the pattern at most
# 1.5 times the name type numbered by the same date.
set -eu
cd "$(dirname "$0")/.."
COUNT="${1:-100000}"
REPEATS="${2:-7}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"
mkdir "$WORK/d"
python3 -c '
import os, random, sys
random.seed(7)
for i in range(int(sys.argv[2])):
    path = os.path.join(sys.argv[1], "IMG_%06d.JPG" % i)
    open(path, "wb").close()
    t = 1700000000 + random.randrange(0, 10**7)
    os.utime(path, (t, t))
' "$WORK/d" "$COUNT"

us() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
sample() { # FILE ARGUMENTS...
    out=$1
    shift
    start=$(us)
    "$RENAMER" rename "$WORK/d" "$@" --dry-run >/dev/null
    echo $(( $(us) - start )) >> "$out"
}

: > "$WORK/name"; : > "$WORK/replace"; : > "$WORK/title"; : > "$WORK/insert"; : > "$WORK/remove"
: > "$WORK/byModified"; : > "$WORK/pattern"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    sample "$WORK/name" --type name --name Trip
    sample "$WORK/replace" --type replace --find IMG_ --replace-with "Trip "
    sample "$WORK/title" --type case --case title
    sample "$WORK/insert" --type insert --text "Trip " --at 4
    sample "$WORK/remove" --type remove --count 4
    sample "$WORK/byModified" --type name --name Trip --order modified
    sample "$WORK/pattern" --type pattern --pattern "{modified} {n}.{ext}" --order modified
    i=$((i + 1))
done
awk -v n="$COUNT" -v a="$(median "$WORK/name")" -v r="$(median "$WORK/replace")" -v t="$(median "$WORK/title")" \
    -v i="$(median "$WORK/insert")" -v d="$(median "$WORK/remove")" \
    -v m="$(median "$WORK/byModified")" -v p="$(median "$WORK/pattern")" 'BEGIN {
    printf "%d files, medians of '"$REPEATS"':\n", n;
    printf "  Change only the file name              %8.1f ms\n", a / 1000;
    printf "  Replace Text                           %8.1f ms  ratio %.2f (target at most 1.3)\n", r / 1000, r / a;
    printf "  Change Letter Case, title              %8.1f ms  ratio %.2f (target at most 1.3)\n", t / 1000, t / a;
    printf "  Insert Text at 4                       %8.1f ms  ratio %.2f (target at most 1.3)\n", i / 1000, i / a;
    printf "  Remove Characters, 4 at 0              %8.1f ms  ratio %.2f (target at most 1.3)\n", d / 1000, d / a;
    printf "  Change only the file name, by modified %8.1f ms\n", m / 1000;
    printf "  Pattern {modified} {n}, by modified    %8.1f ms  ratio %.2f (target at most 1.5)\n", p / 1000, p / m }'
