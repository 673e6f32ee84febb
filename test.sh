#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless.
#
#   ./test.sh              everything: the full build and its tests, the core alone without Qt,
#                          and a short run of every fuzz target when clang's libFuzzer is there
#   ./test.sh -R Pattern   only the tests whose names match (passed on to ctest)
#   ./test.sh --sanitize   the whole suite built with AddressSanitizer and UndefinedBehavior-
#                          Sanitizer, in build-sanitize/ (any report fails the run)
#   ./test.sh --bench      builds and runs every benchmark and prints its figures
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

mode=test
ctest_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --sanitize) mode=sanitize; shift ;;
        --bench) mode=bench; shift ;;
        *) ctest_args+=("$1"); shift ;;
    esac
done

corlinth_ensure_packages "${CORLINTH_PACKAGES[@]}" "${CORLINTH_TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
jobs=$(corlinth_jobs)

if [ "$mode" = sanitize ]; then
    # Leaks are not looked for here: Qt and fontconfig keep caches to the end of the process
    # on purpose. Every other report ends the test that made it.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # shellcheck disable=SC2046
    cmake -S . -B build-sanitize $(corlinth_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCORLINTH_SANITIZE=ON >/dev/null
    cmake --build build-sanitize -j "$jobs"
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" "${ctest_args[@]}"
    exit 0
fi

if [ "$mode" = bench ]; then
    # shellcheck disable=SC2046
    cmake -S . -B build $(corlinth_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
    for bench in build/tests/bench_*; do
        [ -f "$bench" ] && [ -x "$bench" ] || continue
        echo "== $(basename "$bench")"
        "$bench"
    done
    exit 0
fi

# shellcheck disable=SC2046
cmake -S . -B build $(corlinth_generator) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" "${ctest_args[@]}"

# The core must build and pass its tests with nothing but the compiler. With clang the same
# build also carries the fuzz targets, and each gets a short run over its corpus.
core_args=(-DCORLINTH_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fuzz=0
if command -v clang++ >/dev/null 2>&1 && echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long){return 0;}' \
        | clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    core_args+=(-DCMAKE_CXX_COMPILER=clang++ -DCORLINTH_FUZZ=ON)
    fuzz=1
fi
# shellcheck disable=SC2046
cmake -S . -B build-core $(corlinth_generator) "${core_args[@]}" >/dev/null
cmake --build build-core -j "$jobs"
ctest --test-dir build-core --output-on-failure -j "$jobs" "${ctest_args[@]}"

if [ "$fuzz" = 1 ] && [ ${#ctest_args[@]} -eq 0 ]; then
    scripts/run-fuzzers.sh build-core "${CORLINTH_FUZZ_SECONDS:-10}"
fi
