#!/bin/sh
# Installs what is missing, then configures and builds into ./build.
# RENAMER_WARNINGS_AS_ERRORS=ON in the environment makes every compiler
# warning an error, as CI builds.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRENAMER_WARNINGS_AS_ERRORS="${RENAMER_WARNINGS_AS_ERRORS:-OFF}"
cmake --build build -j2
