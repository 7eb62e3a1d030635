#!/bin/sh
# Renames 10,000 camera-like files on an exFAT card image mounted through
# exfat-fuse, as a camera's card is, with "renamer rename" and with mmv,
# taking turns over freshly made folders; prints the medians and their ratio.
# Needs root (a loop device and FUSE).
#
#   bench/exfat-bench.sh [REPEATS] [COUNT]     (defaults: 5, 10000)
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-5}"
COUNT="${2:-10000}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
export XDG_STATE_HOME="$WORK/state"
truncate -s 256M "$WORK/card.img"
mkfs.exfat "$WORK/card.img" >/dev/null
LOOP=$(losetup -f --show "$WORK/card.img")
mkdir "$WORK/card"
mount.exfat-fuse "$LOOP" "$WORK/card" >/dev/null
trap 'umount "$WORK/card"; losetup -d "$LOOP"; rm -rf "$WORK"' EXIT

make_files() {
    rm -rf "$WORK/card/d"; mkdir "$WORK/card/d"
    python3 -c '
import os, sys
for i in range(1, int(sys.argv[2]) + 1):
    open(os.path.join(sys.argv[1], "IMG_%06d.JPG" % i), "wb").close()
' "$WORK/card/d" "$COUNT"
    sync
}

time_ms() { # COMMAND...
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}

i=0
: > "$WORK/ours"; : > "$WORK/mmv"
while [ "$i" -lt "$REPEATS" ]; do
    make_files
    (cd "$WORK/card/d" && time_ms "$RENAMER" rename . --type name --name Trip) >> "$WORK/ours"
    [ "$(ls "$WORK/card/d" | grep -c '^Trip')" -eq "$COUNT" ] || { echo "renamer left files behind"; exit 1; }
    make_files
    (cd "$WORK/card/d" && time_ms mmv 'IMG_*.JPG' 'Trip#1.JPG') >> "$WORK/mmv"
    [ "$(ls "$WORK/card/d" | grep -c '^Trip')" -eq "$COUNT" ] || { echo "mmv left files behind"; exit 1; }
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ours=$(median "$WORK/ours"); theirs=$(median "$WORK/mmv")
awk -v o="$ours" -v m="$theirs" -v n="$COUNT" -v r="$REPEATS" 'BEGIN {
    printf "%d files on exFAT (exfat-fuse), medians of %d: renamer %d ms, mmv %d ms, ratio %.2f (target at most 1.1)\n", n, r, o, m, o / m }'
