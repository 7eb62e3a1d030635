#!/bin/sh
# Times "renamer rename DIR --type name --name Trip" against a bare-syscall C
# baseline, mmv and perl rename on 1,000, 10,000 and 100,000 camera-like
# files, side by side in one run. Prints the median seconds, the ratio of each
# to the baseline, the peak memory and user time, then the start times. The
# "floor" column is the least any program built on QtCore could take: the bare
# loop plus what loading QtCore adds to a start.
#
# The tools take turns within each repeat (baseline, renamer, mmv, perl, then
# again), so a machine that gets busier or quieter meanwhile weighs on all of
# them alike. Every run gets a freshly made folder.
#
#   bench/rename-bench.sh [REPEATS] [COUNTS]     (defaults: 5, "1000 10000 100000")
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-5}"
COUNTS="${2:-1000 10000 100000}"
[ -x build/bin/renamer ] && [ -x build/bin/bench_qtcore_start ] || ./scripts/build.sh >/dev/null
RENAMER="${RENAMER:-$PWD/build/bin/renamer}" # another build to compare with
BASELINE="$PWD/build/bin/bench_rename_baseline"
QTCORE_START="$PWD/build/bin/bench_qtcore_start"
TRUE_PROGRAM=/usr/bin/true
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The run journal goes to a folder of its own, as on a first run.
export XDG_STATE_HOME="$WORK/state"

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

# Runs COMMAND once over a fresh folder of COUNT files (none for 0); appends
# "TOOL microseconds max_kb user_seconds" to $WORK/results.
run_once() { # TOOL COUNT COMMAND
    if [ "$2" -gt 0 ]; then make_files "$WORK/d" "$2"; sync; fi
    time_once "$1" "$3"
}

# Times COMMAND once on the folder as it is; appends as run_once does.
time_once() { # TOOL COMMAND
    set -- "$1" 0 "$2"
    start=$(date +%s%N)
    /usr/bin/time -f "%M %U" -o "$WORK/time" sh -c "$3" > /dev/null 2>"$WORK/err" || { cat "$WORK/err"; exit 1; }
    end=$(date +%s%N)
    echo "$1 $(( (end - start) / 1000 )) $(cat "$WORK/time")" >> "$WORK/results"
}

# median TOOL COLUMN: the median of one column of a tool's results.
median() {
    awk -v t="$1" -v c="$2" '$1 == t { print $c }' "$WORK/results" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : 0) }'
}
peak_mb() { awk -v t="$1" '$1 == t && $3 > m { m = $3 } END { printf "%.1f", m / 1024 }' "$WORK/results"; }

have_perl_rename=no
command -v rename >/dev/null 2>&1 && rename --version 2>/dev/null | grep -qi 'File::Rename' && have_perl_rename=yes
have_mmv=no
command -v mmv >/dev/null 2>&1 && have_mmv=yes

# Each tool gives the files Trip + a number + the old extension, one rename
# per file. The renamer and perl rename count, zero-filled to the width the
# number of files gives: five digits at 1,000 files (Trip00001.JPG), six at
# 10,000 (Trip000001.JPG), none at 100,000 (Trip1.JPG). mmv can't count, so
# it takes the number from the old name: six digits at every size.
perl_rename() { # COUNT
    width=$(awk -v c="$1" 'BEGIN { print (c < 100 ? 3 : c < 1000 ? 4 : c < 10000 ? 5 : c < 100000 ? 6 : 0) }')
    echo "cd '$WORK/d' && find . -maxdepth 1 -type f ! -name '.*' -printf '%f\n' | sort -f | rename 'our \$i; s/^(.*?)(\.[^.]*)?\$/sprintf(\"Trip%0${width}d\", ++\$i) . (\$2 \/\/ \"\")/e'"
}

# Start: a command that does no work, so only loading and setting up count.
# Beside it a program that only loads QtCore and a bare C program (true): what
# QtCore's loading adds to a start, bare loop plus that, is the least any
# program built on QtCore could take, the "floor" column below.
: > "$WORK/results"
i=0
while [ "$i" -lt $((REPEATS * 4)) ]; do
    run_once renamer 0 "'$RENAMER' --version"
    run_once qtcore 0 "'$QTCORE_START'"
    run_once c 0 "'$TRUE_PROGRAM'"
    [ "$have_mmv" = yes ] && run_once mmv 0 "mmv --version"
    i=$((i + 1))
done
ms() { awk -v t="$(median "$1" 2)" 'BEGIN { printf "%.1f ms", t / 1000 }'; }
start_line="start: renamer --version $(ms renamer), QtCore alone $(ms qtcore), C alone $(ms c)"
[ "$have_mmv" = yes ] && start_line="$start_line, mmv --version $(ms mmv)"
qtcore_extra=$(( $(median qtcore 2) - $(median c 2) ))

printf '%-8s %10s %10s %8s %8s' files baseline renamer ratio floor
[ "$have_mmv" = yes ] && printf ' %10s %8s' mmv ratio
[ "$have_perl_rename" = yes ] && printf ' %10s %8s' perl_rename ratio
printf '   %s\n' "peak MB (baseline renamer mmv perl), user s (renamer mmv perl)"
for count in $COUNTS; do
    : > "$WORK/results"
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        run_once baseline "$count" "'$BASELINE' '$WORK/d' Trip"
        run_once renamer "$count" "'$RENAMER' rename '$WORK/d' --type name --name Trip"
        [ "$have_mmv" = yes ] && run_once mmv "$count" "cd '$WORK/d' && mmv 'IMG_*.JPG' 'Trip#1.JPG'"
        [ "$have_perl_rename" = yes ] && run_once perl "$count" "$(perl_rename "$count")"
        i=$((i + 1))
    done
    b=$(median baseline 2)
    line=$(awk -v c="$count" -v b="$b" -v r="$(median renamer 2)" -v q="$qtcore_extra" \
        'BEGIN { printf "%-8d %10.3f %10.3f %8.2f %8.2f", c, b / 1e6, r / 1e6, r / b, (b + q) / b }')
    memory="$(peak_mb baseline) $(peak_mb renamer)"
    user="$(median renamer 4)"
    for tool in mmv perl; do
        [ "$tool" = mmv ] && [ "$have_mmv" = no ] && continue
        [ "$tool" = perl ] && [ "$have_perl_rename" = no ] && continue
        line="$line $(awk -v t="$(median "$tool" 2)" -v b="$b" 'BEGIN { printf "%10.3f %8.2f", t / 1e6, t / b }')"
        memory="$memory $(peak_mb "$tool")"
        user="$user $(median "$tool" 4)"
    done
    echo "$line   $memory, $user"
done
echo "$start_line"

# Renumbering in place: a series T...1.jpg to T...COUNT.jpg, as the program
# numbers it, shifted up by one (start 2), against a plain run over the same
# folder whose new names are all free. Perl rename does the same shift when
# given the files from the free end (highest number first); mmv has no
# counter and reads no list, so it can't express a shift.
SHIFT_COUNTS="${SHIFT_COUNTS:-10000 100000}"
make_series() { # FOLDER COUNT
    make_files "$1" "$2"
    XDG_STATE_HOME="$WORK/series-state" "$RENAMER" rename "$1" --type name --name T > /dev/null
    rm -rf "$WORK/series-state"
    sync
}
# A shift leaves every file at its number plus one: 2 to COUNT + 1, none lost.
check_shift() { # TOOL COUNT
    numbers=$(ls "$WORK/d" | sed -n 's/^T0*\([0-9][0-9]*\)\.JPG$/\1/p' | sort -n)
    files=$(ls "$WORK/d" | wc -l)
    n=$(printf '%s\n' "$numbers" | grep -c .)
    first=$(printf '%s\n' "$numbers" | head -n 1)
    last=$(printf '%s\n' "$numbers" | tail -n 1)
    if [ "$files" -ne "$2" ] || [ "$n" -ne "$2" ] || [ "${first:-0}" -ne 2 ] || [ "${last:-0}" -ne $(($2 + 1)) ]; then
        echo "$1 left the series wrong: $n of $files files numbered ${first:-none} to ${last:-none}, not 2 to $(($2 + 1))" >&2
        exit 1
    fi
}
printf '\n%-8s %10s %10s %8s' files plain shift ratio
[ "$have_perl_rename" = yes ] && printf ' %12s %8s' perl_shift ratio
printf '   %s\n' "(seconds; ratio to our plain run)"
for count in $SHIFT_COUNTS; do
    : > "$WORK/results"
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        make_series "$WORK/d" "$count"
        time_once plain "'$RENAMER' rename '$WORK/d' --type name --name U"
        make_series "$WORK/d" "$count"
        time_once shift "'$RENAMER' rename '$WORK/d' --type name --name T --start 2"
        check_shift renamer "$count"
        if [ "$have_perl_rename" = yes ]; then
            make_series "$WORK/d" "$count"
            # Highest number first, by value: unpadded at 100,000 files, T99999
            # sorts before T100000 by text, and its new name would be taken.
            # Perl rename exits 0 even when a rename fails; the folder tells.
            time_once perlshift "cd '$WORK/d' && ls | sort -rV | rename 's/^T0*(\\d+)/sprintf(\"T%0*d\", length(\$&) - 1, \$1 + 1)/e'"
            check_shift "perl rename" "$count"
        fi
        i=$((i + 1))
    done
    p=$(median plain 2)
    line=$(awk -v c="$count" -v p="$p" -v s="$(median shift 2)" \
        'BEGIN { printf "%-8d %10.3f %10.3f %8.2f", c, p / 1e6, s / 1e6, s / p }')
    [ "$have_perl_rename" = yes ] && line="$line $(awk -v t="$(median perlshift 2)" -v p="$p" 'BEGIN { printf "%12.3f %8.2f", t / 1e6, t / p }')"
    echo "$line"
done
