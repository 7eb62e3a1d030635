#!/bin/sh
# A million files in the window against the command line, in one run: the
# window (offscreen, preview open) opens the preview, follows typing, renames
# every file and undoes it (bench_typing --rename); then the command line
# renames the same files and undoes that; REPEATS times, taking turns. Reports
# each step's time and peak memory, and the medians of the window's times
# against the command line's.
#
#   bench/million-bench.sh [COUNT] [FOLDER] [REPEATS]     defaults: 1000000, a new temporary folder, 3
#
# Targets (at 1,000,000): preview's first rows within 1 s, final names within
# 0.5 s of the last key, no stall over 50 ms, peak under 300 MB; Rename Now
# and Undo at most 1.2 times the command line's time.
set -eu
cd "$(dirname "$0")/.."
COUNT="${1:-1000000}"
REPEATS="${3:-3}"
[ -x build/bin/renamer ] && [ -x build/bin/bench_typing ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
FOLDER="${2:-$WORK/files}"
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"

if [ ! -d "$FOLDER" ]; then
    mkdir -p "$FOLDER"
    python3 - "$FOLDER" "$COUNT" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    os.close(os.open(os.path.join(folder, "IMG_%07d.jpg" % i), os.O_CREAT | os.O_WRONLY, 0o644))
PY
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The two sides take turns, so a machine that gets busier meanwhile weighs on both.
: > "$WORK/times"
for repeat in $(seq "$REPEATS"); do
    echo "== the window, run $repeat of $REPEATS"
    rounds=1
    [ "$repeat" = 1 ] && rounds=3
    # The folder as a user opens it: not changed in the last few seconds.
    # (The preview reads a folder changed just before the list was read
    # again itself, 1.7 s more for its first rows at a million files.)
    sleep 4
    QT_QPA_PLATFORM=offscreen build/bin/bench_typing "$FOLDER" Trip --rounds "$rounds" --rename 2>/dev/null \
        | tee "$WORK/window"
    echo "== the command line, run $repeat of $REPEATS"
    /usr/bin/time -f "%e %M" -o "$WORK/cli-run" "$RENAMER" rename "$FOLDER" --type name --name Trip >/dev/null
    /usr/bin/time -f "%e %M" -o "$WORK/cli-undo" "$RENAMER" undo >/dev/null
    read -r run_s run_kb < "$WORK/cli-run"
    read -r undo_s undo_kb < "$WORK/cli-undo"
    awk -v rs="$run_s" -v rk="$run_kb" -v us="$undo_s" -v uk="$undo_kb" 'BEGIN {
        printf "rename: %.0f ms, peak %.1f MB\nundo: %.0f ms, peak %.1f MB\n", rs * 1000, rk / 1024, us * 1000, uk / 1024 }'
    window_run=$(sed -n 's/^Rename Now: \([0-9]*\) ms.*/\1/p' "$WORK/window")
    window_undo=$(sed -n 's/^Undo: \([0-9]*\) ms.*/\1/p' "$WORK/window")
    awk -v w="$window_run" -v c="$run_s" -v u="$window_undo" -v d="$undo_s" \
        'BEGIN { printf "%d %d %d %d\n", w, c * 1000, u, d * 1000 }' >> "$WORK/times"
done

echo "== the window against the command line, medians of $REPEATS (target at most 1.2)"
for column in 1 2 3 4; do
    cut -d' ' -f"$column" "$WORK/times" | median
done | paste -sd' ' | awk '{ printf "Rename Now %.0f / %.0f ms = %.2f, Undo %.0f / %.0f ms = %.2f\n", $1, $2, $1 / $2, $3, $4, $3 / $4 }'
