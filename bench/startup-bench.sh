#!/bin/sh
# Times the window's start-up with the banner strip against a build without
# it, side by side in one run: from starting the program until its main
# window is on the X display, then the memory of the program and its web
# engine processes a few seconds later (the banner page loaded by then).
# Beside them, the engine's own floor: a bare window with a blank page in a
# view the banner's size, against the same window built without the engine
# (bare_webview.cpp).
#
#   bench/startup-bench.sh [REPEATS] [BANNER_OFF_BUILD]
#
# REPEATS defaults to 7 (the median run counts). The banner-off build is
# configured with -DRENAMER_SHOW_BANNER=OFF in BANNER_OFF_BUILD (default
# build-nobanner) when it isn't there yet. Runs on a private Xvfb display.
#
# Targets: the banner build's main window appears within 1.25 times the
# banner-off build's time; the banner adds at most 100 MB.
set -eu
cd "$(dirname "$0")/.."
REPEATS="${1:-7}"
OFF_BUILD="${2:-build-nobanner}"
SETTLE_MS=4000
[ -x build/bin/renamer ] && [ -x build/bin/bench_windowwatch ] && [ -x build/bin/bench_bare_webview ] && [ -x build/bin/bench_bare_window ] \
    || ./scripts/build.sh >/dev/null
if [ ! -x "$OFF_BUILD/bin/renamer" ]; then
    cmake -S . -B "$OFF_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRENAMER_SHOW_BANNER=OFF \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$OFF_BUILD" -j2 --target renamer >/dev/null
fi
WATCH="$PWD/build/bin/bench_windowwatch"
ON="$PWD/build/bin/renamer"
OFF="$PWD/$OFF_BUILD/bin/renamer"
BARE="$PWD/build/bin/bench_bare_webview"
BARE_WINDOW="$PWD/build/bin/bench_bare_window"
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"; }
trap cleanup EXIT

# A display of our own, so nothing else on screen gets in the way.
DISPLAY_NUMBER=$(( 90 + $$ % 100 ))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
sleep 1
export DISPLAY=":$DISPLAY_NUMBER"
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
# Both builds start the same way: no help viewer.
mkdir -p "$XDG_CONFIG_HOME/Renamer"
printf '[Settings]\nshowHelp=0\n' > "$XDG_CONFIG_HOME/Renamer/Renamer.conf"
# The web engine's sandbox does not run as root; only here is it switched off.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
TITLE="Renamer by Renamer Project"

: > "$WORK/on"; : > "$WORK/off"; : > "$WORK/view"; : > "$WORK/plain"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    "$WATCH" "$TITLE" "$SETTLE_MS" "$ON" 2>/dev/null >> "$WORK/on"
    "$WATCH" "$TITLE" "$SETTLE_MS" "$OFF" 2>/dev/null >> "$WORK/off"
    # The engine's own floor: a blank page in a bare window, and that window alone.
    "$WATCH" "Bare view" "$SETTLE_MS" "$BARE" 2>/dev/null >> "$WORK/view"
    "$WATCH" "Bare view" "$SETTLE_MS" "$BARE_WINDOW" 2>/dev/null >> "$WORK/plain"
    i=$((i + 1))
done

median() { # COLUMN FILE
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
on_ms=$(median 1 "$WORK/on"); off_ms=$(median 1 "$WORK/off")
on_kb=$(median 2 "$WORK/on"); off_kb=$(median 2 "$WORK/off")
view_kb=$(median 2 "$WORK/view"); plain_kb=$(median 2 "$WORK/plain")
awk -v a="$on_ms" -v b="$off_ms" -v ak="$on_kb" -v bk="$off_kb" -v vk="$view_kb" -v pk="$plain_kb" 'BEGIN {
    printf "%-12s %14s %14s\n", "", "to window ms", "memory MB"
    printf "%-12s %14.1f %14.1f\n", "banner", a, ak / 1024
    printf "%-12s %14.1f %14.1f\n", "no banner", b, bk / 1024
    printf "ratio %.2f (target at most 1.25); the banner adds %.1f MB (target at most 100)\n", a / b, (ak - bk) / 1024
    printf "a blank page in a bare window adds %.1f MB (%.1f against %.1f): the engine'"'"'s own floor\n", \
        (vk - pk) / 1024, vk / 1024, pk / 1024
}'
