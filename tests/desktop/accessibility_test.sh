#!/bin/sh
# Runs the accessibility test on a private X display and session bus, with
# the accessibility bus the desktop would start.
# accessibility_test.sh PROGRAM
set -eu
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || { echo "SKIP: $tool is not installed"; exit 77; }
done
here=$(dirname "$0")
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$displayfile")"
export DISPLAY
dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!; sleep 1; /usr/bin/python3 "$0" "$1"; status=$?; kill $launcher; exit $status' "$here/accessibility_test.py" "$1"
