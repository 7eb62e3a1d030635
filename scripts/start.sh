#!/bin/sh
# Builds the program and starts it. Extra arguments go to the program.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/bin/renamer "$@"
