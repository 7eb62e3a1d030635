#!/bin/sh
# Times the file list model opening a folder of 100,000 camera-like files
# (read, filter to one extension, sort in name order) against a bare
# readdir-filter-sort C baseline, alternating runs; prints medians and ratio.
#
#   bench/filelist-bench.sh [REPEATS]     (default 7)
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-7}"
[ -x build/bin/bench_filelist ] || ./scripts/build.sh >/dev/null
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 -c '
import os, sys
for i in range(1, 100001):
    ext = "txt" if i % 10 == 0 else "JPG"
    with open(os.path.join(sys.argv[1], "IMG_%06d.%s" % (i, ext)), "wb") as f:
        f.write(b"x")
' "$WORK"
i=0
: > "$WORK.model"; : > "$WORK.base"
while [ "$i" -lt "$REPEATS" ]; do
    build/bin/bench_filelist "$WORK" jpg | awk '{ print $2 }' >> "$WORK.model"
    build/bin/bench_filelist_baseline "$WORK" jpg | awk '{ print $2 }' >> "$WORK.base"
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
model=$(median "$WORK.model"); base=$(median "$WORK.base")
rm -f "$WORK.model" "$WORK.base"
awk -v m="$model" -v b="$base" 'BEGIN {
    printf "100,000 files, 90,000 listed: model %.1f ms, baseline %.1f ms, ratio %.2f (target at most 2)\n", m, b, m / b }'
