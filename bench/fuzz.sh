#!/bin/sh
# Fuzzes one of the program's readers: builds its libFuzzer target with clang
# (address and undefined-behaviour sanitizers) in a folder of its own, then
# runs it for a bounded time over the target's seed corpus.
#
#   bench/fuzz.sh TARGET [SECONDS] [BUILD_FOLDER]     defaults: 30, build/fuzz-TARGET
#
# Targets:
#   rtf   the help file's RTF reader (tests/rtf/fuzz)
#   elf   the ELF note reader and the relabel writer (tests/brand/fuzz)
#   photo the reader of the date a photo was taken (tests/core/fuzz)
#   office the reader of an office document's title and author (tests/core/fuzz)
#
# Exit status:
#   0   no fault found in the time given
#   1   the fuzzer found a crash, leak, sanitizer report, slow input or
#       memory blow-up (the input that caused it is kept in
#       BUILD_FOLDER/artifacts), or the target does not build
#   2   no such target
#   77  the fuzzer could not be built here (no clang, no libFuzzer runtime,
#       Qt or exiv2 not found); the reason is printed. CTest reports this as skipped,
#       never as passed.
# The seed corpus is only read: inputs the fuzzer finds go to BUILD_FOLDER/corpus.
# CLANGXX names the compiler (default clang++).
set -u

target=${1:-}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$target" in
rtf)
    fuzz="$root/tests/rtf/fuzz"
    program=rtf_fuzzer
    what="the RTF reader"
    options="-max_len=16384 -dict=$fuzz/rtf.dict"
    ;;
elf)
    fuzz="$root/tests/brand/fuzz"
    program=elf_note_fuzzer
    what="the ELF note reader and writer"
    options="-max_len=65536"
    ;;
photo)
    fuzz="$root/tests/core/fuzz"
    program=photo_date_fuzzer
    what="the photo date reader"
    options="-max_len=65536"
    ;;
office)
    fuzz="$root/tests/core/fuzz"
    program=office_details_fuzzer
    what="the office documents' title and author reader"
    options="-max_len=65536"
    corpus="$fuzz/office-corpus"
    ;;
*)
    echo "usage: bench/fuzz.sh rtf|elf|photo|office [SECONDS] [BUILD_FOLDER]" >&2
    exit 2
    ;;
esac
seconds=${2:-30}
build=${3:-$root/build/fuzz-$target}
clang=${CLANGXX:-clang++}
name="fuzz-$target"

cannot_build() {
    echo "$name: cannot build the fuzzer: $1" >&2
    exit 77
}

command -v "$clang" >/dev/null 2>&1 || cannot_build "$clang not found"
mkdir -p "$build/corpus" "$build/artifacts" || cannot_build "cannot create $build"
# The toolchain is checked on its own, so that a target that no longer builds
# is a failure and not a skip.
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' \
    > "$build/toolchain.cpp"
"$clang" -fsanitize=fuzzer,address,undefined "$build/toolchain.cpp" -o "$build/toolchain" \
    >"$build/toolchain.log" 2>&1 || cannot_build "no libFuzzer runtime for $clang (log: $build/toolchain.log)"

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
    echo "$name: the fuzzer does not build (log: $build/build.log)" >&2
    exit 1
fi

# A target's lsan.supp lists what its libraries keep until the process ends.
leaks=""
if [ -f "$fuzz/lsan.supp" ]; then leaks="suppressions=$fuzz/lsan.supp"; fi

echo "$name: fuzzing $what for $seconds s"
# shellcheck disable=SC2086 # the options are words of their own
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} LSAN_OPTIONS=${LSAN_OPTIONS:-$leaks} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
"$build/$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 $options \
    -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" "$build/corpus" "${corpus:-$fuzz/corpus}"
status=$?
if [ "$status" -ne 0 ]; then
    echo "$name: the fuzzer found a fault (status $status); its input is in $build/artifacts" >&2
    exit 1
fi
echo "$name: no fault found"
