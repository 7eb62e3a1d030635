#!/bin/sh
# Times "renamer rename DIR --type name --name Trip" against a bare-syscall C
# baseline, mmv and perl rename on 1,000, 10,000 and 100,000 camera-like
# files, side by side in one run. Prints the median seconds, the ratio of each
# to the baseline and the peak memory, then the program's start time.
#
#   bench/rename-bench.sh [REPEATS] [COUNTS]     (defaults: 5, "1000 10000 100000")
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-5}"
COUNTS="${2:-1000 10000 100000}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="${RENAMER:-$PWD/build/bin/renamer}" # another build to compare with
BASELINE="$PWD/build/bin/bench_rename_baseline"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

make_files() { # FOLDER COUNT
    rm -rf "$1"; mkdir -p "$1"
    python3 -c '
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(1, count + 1):
    with open(os.path.join(folder, "IMG_%06d.JPG" % i), "wb") as f:
        f.write(b"x")
' "$1" "$2"
}

# Runs COMMAND over a fresh folder REPEATS times; prints
# "median_seconds max_kb median_user_seconds".
measure() { # COUNT COMMAND...
    count="$1"; shift
    results=""
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        if [ "$count" -gt 0 ]; then make_files "$WORK/d" "$count"; sync; fi
        start=$(date +%s%N)
        /usr/bin/time -f "%M %U" -o "$WORK/time" sh -c "$*" > /dev/null 2>"$WORK/err" || { cat "$WORK/err"; exit 1; }
        end=$(date +%s%N)
        results="$results$(( (end - start) / 1000 )) $(cat "$WORK/time")
"
        i=$((i + 1))
    done
    col() { printf '%s' "$results" | awk -v c="$1" '{ print $c }' | sort -n | awk -v n="$REPEATS" '{ v[NR] = $1 } END { print v[int((n + 1) / 2)] }'; }
    peak=$(printf '%s' "$results" | awk '$2 > m { m = $2 } END { print m }')
    awk -v t="$(col 1)" -v m="$peak" -v u="$(col 3)" 'BEGIN { printf "%.4f %d %.3f\n", t / 1e6, m, u }'
}

have_perl_rename=no
command -v rename >/dev/null 2>&1 && rename --version 2>/dev/null | grep -qi 'File::Rename' && have_perl_rename=yes
have_mmv=no
command -v mmv >/dev/null 2>&1 && have_mmv=yes

# Each tool gives the files the same new names: Trip + number + old extension.
# mmv can't count, so it takes the number from the old name (same width at
# 100,000 files, one rename per file all the same).
perl_rename() { # COUNT
    width=$(awk -v c="$1" 'BEGIN { print (c < 100 ? 3 : c < 1000 ? 4 : c < 10000 ? 5 : c < 100000 ? 6 : 0) }')
    echo "cd '$WORK/d' && find . -maxdepth 1 -type f ! -name '.*' -printf '%f\n' | sort -f | rename 'our \$i; s/^(.*?)(\.[^.]*)?\$/sprintf(\"Trip%0${width}d\", ++\$i) . (\$2 \/\/ \"\")/e'"
}

printf '%-8s %10s %10s %8s' files baseline renamer ratio
[ "$have_mmv" = yes ] && printf ' %10s %8s' mmv ratio
[ "$have_perl_rename" = yes ] && printf ' %10s %8s' perl_rename ratio
printf '   %s\n' "peak MB (baseline renamer mmv perl), user s (renamer mmv)"
for count in $COUNTS; do
    set -- $(measure "$count" "'$BASELINE' '$WORK/d' Trip"); b_time="$1"; b_kb="$2"
    set -- $(measure "$count" "'$RENAMER' rename '$WORK/d' --type name --name Trip"); r_time="$1"; r_kb="$2"; r_user="$3"
    line=$(awk -v c="$count" -v r="$r_time" -v b="$b_time" \
        'BEGIN { printf "%-8d %10.3f %10.3f %8.2f", c, b, r, r / b }')
    memory="$(awk -v k="$b_kb" 'BEGIN { printf "%.1f", k / 1024 }') $(awk -v k="$r_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
    user="$r_user"
    if [ "$have_mmv" = yes ]; then
        set -- $(measure "$count" "cd '$WORK/d' && mmv 'IMG_*.JPG' 'Trip#1.JPG'")
        line="$line $(awk -v t="$1" -v b="$b_time" 'BEGIN { printf "%10.3f %8.2f", t, t / b }')"
        memory="$memory $(awk -v k="$2" 'BEGIN { printf "%.1f", k / 1024 }')"
        user="$user $3"
    fi
    if [ "$have_perl_rename" = yes ]; then
        set -- $(measure "$count" "$(perl_rename "$count")")
        line="$line $(awk -v t="$1" -v b="$b_time" 'BEGIN { printf "%10.3f %8.2f", t, t / b }')"
        memory="$memory $(awk -v k="$2" 'BEGIN { printf "%.1f", k / 1024 }')"
    fi
    echo "$line   $memory, $user"
done

# Start: a command that does no work, so only loading and setting up count.
set -- $(measure 0 "'$RENAMER' --version")
line="start: renamer --version $(awk -v t="$1" 'BEGIN { printf "%.1f ms", t * 1000 }')"
if [ "$have_mmv" = yes ]; then
    set -- $(measure 0 "mmv --version")
    line="$line, mmv --version $(awk -v t="$1" 'BEGIN { printf "%.1f ms", t * 1000 }')"
fi
echo "$line"
