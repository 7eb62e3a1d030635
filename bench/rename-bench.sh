#!/bin/sh
# Times "renamer rename DIR --type name --name Trip" against a bare-syscall C
# baseline (and perl rename when installed) on 10,000 and 100,000 camera-like
# files, side by side in one run. Prints seconds, ratios and peak memory.
#
#   bench/rename-bench.sh [REPEATS]     (default 3; the median run counts)
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-3}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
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

# Runs COMMAND over a fresh folder REPEATS times; prints "median_seconds max_kb".
measure() { # COUNT COMMAND...
    count="$1"; shift
    results=""
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        make_files "$WORK/d" "$count"
        sync
        start=$(date +%s%N)
        /usr/bin/time -f "%M" -o "$WORK/time" sh -c "$*" > /dev/null 2>"$WORK/err" || { cat "$WORK/err"; exit 1; }
        end=$(date +%s%N)
        results="$results$(( (end - start) / 1000 )) $(cat "$WORK/time")
"
        i=$((i + 1))
    done
    printf '%s' "$results" | sort -n | awk -v n="$REPEATS" '
        { t[NR] = $1 / 1e6; if ($2 > m) m = $2 }
        END { printf "%.4f %d\n", t[int((n + 1) / 2)], m }'
}

have_perl_rename=no
command -v rename >/dev/null 2>&1 && rename --version 2>/dev/null | grep -qi 'File::Rename' && have_perl_rename=yes

printf '%-8s %10s %10s %8s %12s %12s' files renamer baseline ratio renamer_MB baseline_MB
[ "$have_perl_rename" = yes ] && printf ' %10s' perl_rename
printf '\n'
for count in 10000 100000; do
    set -- $(measure "$count" "'$RENAMER' rename '$WORK/d' --type name --name Trip")
    r_time="$1"; r_kb="$2"
    set -- $(measure "$count" "'$BASELINE' '$WORK/d' Trip")
    b_time="$1"; b_kb="$2"
    line=$(awk -v c="$count" -v r="$r_time" -v b="$b_time" -v rk="$r_kb" -v bk="$b_kb" \
        'BEGIN { printf "%-8d %10.3f %10.3f %8.2f %12.1f %12.1f", c, r, b, (b > 0 ? r / b : 0), rk / 1024, bk / 1024 }')
    if [ "$have_perl_rename" = yes ]; then
        width=$(awk -v c="$count" 'BEGIN { print (c < 100 ? 3 : c < 1000 ? 4 : c < 10000 ? 5 : c < 100000 ? 6 : 0) }')
        set -- $(measure "$count" "cd '$WORK/d' && find . -maxdepth 1 -type f ! -name '.*' -printf '%f\n' | sort -f | rename 'our \$i; s/^(.*?)(\.[^.]*)?\$/sprintf(\"Trip%0${width}d\", ++\$i) . (\$2 \/\/ \"\")/e'")
        line="$line $(printf '%10.3f' "$1")"
    fi
    echo "$line"
    eval "time_$count=$r_time"
done
awk -v a="$time_10000" -v b="$time_100000" 'BEGIN { printf "renamer growth 10,000 -> 100,000 files: %.2fx time\n", b / a }'
