#!/bin/sh
# Numbering photos by the date taken, and naming them from a pattern with the
# date taken, side by side with their baseline in one run: reading the first
# 64 KB of every file (head) plus the name-order plan of the same folder
# ("renamer rename --dry-run"). The photos are JPEGs with
# Exif dates in their first kilobytes, padded to PHOTO_KB each, dates shuffled
# against their names.
#
#   bench/photodates-bench.sh [COUNTS] [REPEATS]     defaults: "10000 100000", 5
#
# PHOTO_KB (default 70, just over the 64 KB read) sets the size of each photo. The median of REPEATS
# counts. Target: "--order taken" and the pattern "{taken} Trip {n:3}.{ext}"
# each at most 1.5 times the baseline at each count.
set -eu
cd "$(dirname "$0")/.."
COUNTS="${1:-10000 100000}"
REPEATS="${2:-5}"
PHOTO_KB="${PHOTO_KB:-70}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"

us() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

make_photos() { # FOLDER COUNT
    mkdir -p "$1"
    python3 - "$1" "$2" "$PHOTO_KB" <<'PY'
import os, random, struct, sys
folder, count, kb = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
jpeg = bytes.fromhex(
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c"
    "3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffc0000b080002000201011100ffc4001400010000"
    "0000000000000000000000000001ffc40014100100000000000000000000000000000000ffda0008010100003f001fffd9")
def exif(date):
    entry = lambda tag, typ, n, value: struct.pack("<HHI", tag, typ, n) + value
    exif_at = 8 + 2 + 12 + 4
    data_at = exif_at + 2 + 12 + 4
    tiff = (b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1) + entry(0x8769, 4, 1, struct.pack("<I", exif_at))
            + struct.pack("<I", 0) + struct.pack("<H", 1) + entry(0x9003, 2, 20, struct.pack("<I", data_at))
            + struct.pack("<I", 0) + date + b"\x00")
    body = b"Exif\x00\x00" + tiff
    return b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body
random.seed(7)
padding = b"\x00" * max(0, kb * 1024 - 400)
for i in range(count):
    seconds = random.randrange(0, 3 * 365 * 86400)
    day, rest = divmod(seconds, 86400)
    date = b"2023:%02d:%02d %02d:%02d:%02d" % (1 + day // 31 % 12, 1 + day % 28, rest // 3600, rest // 60 % 60, rest % 60)
    with open(os.path.join(folder, "IMG_%06d.JPG" % i), "wb") as f:
        f.write(jpeg[:2] + exif(date) + jpeg[2:] + padding)
PY
}

baseline_sample() { # FOLDER
    start=$(us)
    find "$1" -name 'IMG_*' -print0 | xargs -0 head -q -c 65536 >/dev/null
    "$RENAMER" rename "$1" --type name --name Trip --dry-run >/dev/null
    echo $(( $(us) - start ))
}

taken_sample() { # FOLDER
    start=$(us)
    "$RENAMER" rename "$1" --type name --name Trip --dry-run --order taken >/dev/null
    echo $(( $(us) - start ))
}

pattern_sample() { # FOLDER
    start=$(us)
    "$RENAMER" rename "$1" --type pattern --pattern '{taken} Trip {n:3}.{ext}' --dry-run >/dev/null
    echo $(( $(us) - start ))
}

printf "%-16s %12s %12s %7s %12s %7s\n" "photos" "baseline ms" "taken ms" "ratio" "pattern ms" "ratio"
for count in $COUNTS; do
    folder="$WORK/photos-$count"
    make_photos "$folder" "$count"
    : > "$WORK/base"; : > "$WORK/taken"; : > "$WORK/pattern"
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        baseline_sample "$folder" >> "$WORK/base"
        taken_sample "$folder" >> "$WORK/taken"
        pattern_sample "$folder" >> "$WORK/pattern"
        i=$((i + 1))
    done
    awk -v n="$count" -v b="$(median "$WORK/base")" -v t="$(median "$WORK/taken")" -v p="$(median "$WORK/pattern")" \
        'BEGIN { printf "%-16s %12.1f %12.1f %7.2f %12.1f %7.2f\n", n, b / 1000, t / 1000, t / b, p / 1000, p / b }'
    rm -rf "$folder"
done
echo "target: each ratio at most 1.5"
