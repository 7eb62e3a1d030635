#!/bin/sh
# Fuzzes the ELF note reader and the relabel writer: builds their libFuzzer
# target with clang (address and undefined-behaviour sanitizers) in a folder
# of its own, then runs it for a bounded time over the seed corpus in
# tests/brand/fuzz/corpus.
#
#   bench/fuzz-elf.sh [SECONDS] [BUILD_FOLDER]     defaults: 30, build/fuzz-elf
#
# Exit status:
#   0   no fault found in the time given
#   1   the fuzzer found a crash, leak, sanitizer report, slow input or
#       memory blow-up; the input that caused it is kept in BUILD_FOLDER/artifacts
#   77  the fuzzer could not be built here (no clang, no libFuzzer runtime,
#       Qt not found); the reason is printed. CTest reports this as skipped,
#       never as passed.
# The seed corpus is only read: inputs the fuzzer finds go to BUILD_FOLDER/corpus.
# CLANGXX names the compiler (default clang++).
set -u

seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build/fuzz-elf}
clang=${CLANGXX:-clang++}
fuzz="$root/tests/brand/fuzz"

cannot_build() {
    echo "fuzz-elf: cannot build the fuzzer: $1" >&2
    exit 77
}

command -v "$clang" >/dev/null 2>&1 || cannot_build "$clang not found"
mkdir -p "$build/corpus" "$build/artifacts" || cannot_build "cannot create $build"

generator=""
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086 # the generator is one or no word
if ! cmake -S "$fuzz" -B "$build" $generator -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        >"$build/configure.log" 2>&1; then
    tail -n 20 "$build/configure.log" >&2
    cannot_build "configuring failed (log: $build/configure.log)"
fi
if ! cmake --build "$build" -j2 >"$build/build.log" 2>&1; then
    tail -n 20 "$build/build.log" >&2
    cannot_build "compiling failed (log: $build/build.log)"
fi

echo "fuzz-elf: fuzzing the ELF note reader and writer for $seconds s"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
"$build/elf_note_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" "$build/corpus" "$fuzz/corpus"
status=$?
if [ "$status" -ne 0 ]; then
    echo "fuzz-elf: the fuzzer found a fault (status $status); its input is in $build/artifacts" >&2
    exit 1
fi
echo "fuzz-elf: no fault found"
