#!/bin/sh
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-asan and runs every test there: a
# memory error, a leak or undefined behaviour fails the test it happens in,
# also when it happens in a program the test starts. Run it after
# ./scripts/test.sh, which installs what the build needs. The benchmarks are
# left out, and so are the fuzzers, which are sanitized builds of their own.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

# A sanitizer's report ends the program with status 86, which no test expects
# of the program. Memory that the libraries below the program keep until it
# ends is listed, with the reason, in the suppressions file.
export ASAN_OPTIONS="detect_leaks=1:exitcode=86"
export LSAN_OPTIONS="exitcode=86:suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"

# Without optimization and with line tables only it builds in far less time,
# and a report still names the line.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O0 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
    -DRENAMER_SANITIZE=ON -DRENAMER_BENCHMARKS=OFF
cmake --build build-asan -j2
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600
