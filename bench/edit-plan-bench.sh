#!/bin/sh
# Plans 100,000 camera-like files by the types that edit a name, against
# "Change only the file name" over the same folder, in one process taking
# turns; prints medians and ratios.
#
#   bench/edit-plan-bench.sh [REPEATS]     (default 7)
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-7}"
[ -x build/bin/bench_edit_plan ] || ./scripts/build.sh >/dev/null
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 -c '
import os, sys
for i in range(1, 100001):
    open(os.path.join(sys.argv[1], "IMG_%06d.JPG" % i), "wb").close()
' "$WORK"
build/bin/bench_edit_plan "$WORK" "$REPEATS"
# The same over names in other scripts and with accents, where Plain Letters
# and Safe Names do their work.
rm -rf "$WORK" && mkdir "$WORK"
python3 -c '
import os, sys
words = ["Москва", "Ελλάδα", "Größe", "café", "東京", "Çalışma"]
for i in range(1, 100001):
    open(os.path.join(sys.argv[1], "%s %06d.JPG" % (words[i % len(words)], i)), "wb").close()
' "$WORK"
echo "Names in other scripts:"
build/bin/bench_edit_plan "$WORK" "$REPEATS"
