#!/bin/sh
# Renames camera-like files where people rename besides their own disk: an
# exFAT card image mounted through exfat-fuse, and a folder of this computer
# reached through sshfs from an SSH server of the benchmark's own on
# 127.0.0.1. "renamer rename" by each renaming type that mmv can express
# alike, and mmv, take turns over freshly made folders; prints the medians
# and their ratios. Needs root (a loop device, FUSE, the SSH server).
#
#   bench/mounts-bench.sh [REPEATS] [EXFAT_COUNT] [SSHFS_COUNT]     (defaults: 5, 10000, 2000)
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-5}"
EXFAT_COUNT="${2:-10000}"
SSHFS_COUNT="${3:-2000}"
[ -x build/bin/renamer ] || ./scripts/build.sh >/dev/null
RENAMER="$PWD/build/bin/renamer"
WORK="$(mktemp -d)"
export XDG_STATE_HOME="$WORK/state"

# The card.
truncate -s 256M "$WORK/card.img"
mkfs.exfat "$WORK/card.img" >/dev/null
LOOP=$(losetup -f --show "$WORK/card.img")
mkdir "$WORK/card"
mount.exfat-fuse "$LOOP" "$WORK/card" >/dev/null

# The share: an SSH server of our own, on a free port.
mkdir -p "$WORK/keys" "$WORK/served" "$WORK/share" /run/sshd
ssh-keygen -q -t ed25519 -N '' -f "$WORK/keys/host"
ssh-keygen -q -t ed25519 -N '' -f "$WORK/keys/client"
PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$WORK/keys/sshd_config" <<CONFIG
Port $PORT
ListenAddress 127.0.0.1
HostKey $WORK/keys/host
PidFile $WORK/keys/sshd.pid
AuthorizedKeysFile $WORK/keys/client.pub
PermitRootLogin prohibit-password
PasswordAuthentication no
StrictModes no
UsePAM no
Subsystem sftp internal-sftp
CONFIG
/usr/sbin/sshd -f "$WORK/keys/sshd_config" -E "$WORK/keys/sshd.log"
sleep 0.3
sshfs -p "$PORT" -o "IdentityFile=$WORK/keys/client,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes" \
    "root@127.0.0.1:$WORK/served" "$WORK/share"
trap 'umount "$WORK/card"; losetup -d "$LOOP"; umount "$WORK/share"; kill "$(cat "$WORK/keys/sshd.pid")"; rm -rf "$WORK"' EXIT

make_files() { # FOLDER COUNT
    rm -rf "$1"; mkdir "$1"
    python3 -c '
import os, sys
for i in range(1, int(sys.argv[2]) + 1):
    open(os.path.join(sys.argv[1], "IMG_%06d.JPG" % i), "wb").close()
' "$1" "$2"
    sync
}

time_ms() { # COMMAND...
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One drive: each type against mmv giving the same kind of names, in turns.
bench_drive() { # LABEL FOLDER COUNT
    label=$1; dir=$2; count=$3
    : > "$WORK/mmv"
    for type in name replace both; do : > "$WORK/$type"; done
    i=0
    while [ "$i" -lt "$REPEATS" ]; do
        for type in name replace both; do
            make_files "$dir" "$count"
            case $type in
            name) set -- --type name --name Trip ;;
            replace) set -- --type replace --find IMG_ --replace-with Trip_ ;;
            both) set -- --type both --name Trip --ext jpg ;;
            esac
            (cd "$dir" && time_ms "$RENAMER" rename . "$@") >> "$WORK/$type"
            [ "$(ls "$dir" | grep -c '^Trip')" -eq "$count" ] || { echo "renamer ($type) left files behind"; exit 1; }
        done
        make_files "$dir" "$count"
        (cd "$dir" && time_ms mmv 'IMG_*.JPG' 'Trip#1.JPG') >> "$WORK/mmv"
        [ "$(ls "$dir" | grep -c '^Trip')" -eq "$count" ] || { echo "mmv left files behind"; exit 1; }
        i=$((i + 1))
    done
    theirs=$(median "$WORK/mmv")
    for type in name replace both; do
        ours=$(median "$WORK/$type")
        awk -v l="$label" -v t="$type" -v o="$ours" -v m="$theirs" -v n="$count" -v r="$REPEATS" 'BEGIN {
            printf "%s, %d files, medians of %d: renamer --type %s %d ms, mmv %d ms, ratio %.2f\n", l, n, r, t, o, m, o / m }'
    done
}

bench_drive "exFAT (exfat-fuse)" "$WORK/card/d" "$EXFAT_COUNT"
echo "Target on exFAT: at most 1.1 of mmv's time for every type."
bench_drive "sshfs to 127.0.0.1" "$WORK/share/d" "$SSHFS_COUNT"
echo "Target on sshfs: at most 1.3 of mmv's time for every type."
