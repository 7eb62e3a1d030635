#!/bin/sh
# Naming songs from their tags against naming photos from their date taken,
# side by side in one run: the pattern "{artist} - {title}.{ext}" over COUNT
# MP3 files (an ID3v2.4 tag, then MPEG frames) and "{taken} Trip.{ext}" over
# COUNT JPEGs with Exif dates, both files of FILE_KB each
# ("renamer rename --dry-run"). Then "{author} - {title}.{ext}" over COUNT
# office files, for the record.
#
#   bench/details-bench.sh [COUNT] [REPEATS]     defaults: 10000, 5
#
# The median of REPEATS counts. Target: the songs at most 2 times the photos.
set -eu
cd "$(dirname "$0")/.."
COUNT="${1:-10000}"
REPEATS="${2:-5}"
FILE_KB="${FILE_KB:-70}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state"

us() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

mkdir "$WORK/songs" "$WORK/photos" "$WORK/documents"
python3 - "$WORK" "$COUNT" "$FILE_KB" <<'PY'
import os, random, struct, sys, zipfile
work, count, kb = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def synchsafe(n):
    return bytes([(n >> 21) & 0x7f, (n >> 14) & 0x7f, (n >> 7) & 0x7f, n & 0x7f])
def frame(frame_id, text):
    data = b"\x03" + text.encode()
    return frame_id + synchsafe(len(data)) + b"\x00\x00" + data
audio = bytes.fromhex("fffb9064") + bytes(413)
artists = ["Nina Simone", "Miles Davis", "Björk", "Чайковский", "Ella Fitzgerald"]
for i in range(count):
    tag = frame(b"TPE1", artists[i % len(artists)]) + frame(b"TIT2", "Song %d" % i) + frame(b"TRCK", str(i % 20 + 1))
    body = b"ID3\x04\x00\x00" + synchsafe(len(tag)) + tag
    with open(os.path.join(work, "songs", "track%06d.mp3" % i), "wb") as f:
        f.write(body + audio * max(1, (kb * 1024 - len(body)) // len(audio)))
jpeg = bytes.fromhex(
    "ffd8ffe000104a46494600010100000100010000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123251d283a333d3c"
    "3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffc0000b080002000201011100ffc4001400010000"
    "0000000000000000000000000001ffc40014100100000000000000000000000000000000ffda0008010100003f001fffd9")
entry = lambda tag, typ, n, value: struct.pack("<HHI", tag, typ, n) + value
random.seed(7)
for i in range(count):
    date = b"2023:%02d:%02d 10:%02d:%02d" % (1 + i % 12, 1 + i % 28, i // 60 % 60, i % 60)
    tiff = (b"II*\x00" + struct.pack("<I", 8) + struct.pack("<H", 1) + entry(0x8769, 4, 1, struct.pack("<I", 26))
            + struct.pack("<I", 0) + struct.pack("<H", 1) + entry(0x9003, 2, 20, struct.pack("<I", 44))
            + struct.pack("<I", 0) + date + b"\x00")
    body = b"Exif\x00\x00" + tiff
    with open(os.path.join(work, "photos", "IMG_%06d.JPG" % i), "wb") as f:
        f.write(jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + jpeg[2:] + bytes(kb * 1024 - 400))
core = ('<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
        'xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Report %d</dc:title><dc:creator>Ann</dc:creator>'
        '</cp:coreProperties>')
for i in range(count):
    with zipfile.ZipFile(os.path.join(work, "documents", "doc%06d.docx" % i), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", "<Types/>")
        z.writestr("docProps/core.xml", core % i)
        z.writestr("word/document.xml", "<w:document/>" + " " * (kb * 1024))
PY

sample() { # FOLDER PATTERN: the time, and the first name it gave in $WORK/out
    start=$(us)
    "$RENAMER" rename "$1" --type pattern --pattern "$2" --dry-run >"$WORK/out" || { echo "the run failed" >&2; exit 1; }
    echo $(( $(us) - start ))
}

: > "$WORK/songs.t"; : > "$WORK/photos.t"; : > "$WORK/documents.t"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    sample "$WORK/photos" '{taken} Trip.{ext}' >> "$WORK/photos.t"
    sample "$WORK/songs" '{artist} - {title}.{ext}' >> "$WORK/songs.t"
    sample "$WORK/documents" '{author} - {title}.{ext}' >> "$WORK/documents.t"
    i=$((i + 1))
done
# Each plan names its files from what was read, not from the text for a missing detail.
for kind in photos songs documents; do
    sample "$WORK/$kind" "$(case $kind in photos) echo '{taken} Trip.{ext}' ;; songs) echo '{artist} - {title}.{ext}' ;;
        *) echo '{author} - {title}.{ext}' ;; esac)" >/dev/null
    echo "  first of the $kind: $(head -n 1 "$WORK/out")"
done
awk -v n="$COUNT" -v p="$(median "$WORK/photos.t")" -v s="$(median "$WORK/songs.t")" -v d="$(median "$WORK/documents.t")" \
    'BEGIN { printf "%d files each, medians of '"$REPEATS"':\n", n;
             printf "  photos, {taken} Trip.{ext}           %8.1f ms\n", p / 1000;
             printf "  songs, {artist} - {title}.{ext}      %8.1f ms  ratio %.2f (target at most 2)\n", s / 1000, s / p;
             printf "  documents, {author} - {title}.{ext}  %8.1f ms  ratio %.2f\n", d / 1000, d / p }'
