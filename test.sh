#!/usr/bin/env bash
# Builds Quillet and runs every test. Installs the Debian packages it needs first.
#   1. the build of ./run.sh (GCC) and its tests, with the checks that do not depend
#      on the build (the layers, the package) run here only;
#   2. clang-tidy on the project's code, with the compile commands of build-sanitize;
#   3. the same tests built with clang under AddressSanitizer and
#      UndefinedBehaviorSanitizer, in build-sanitize, which also holds the fuzz
#      targets: a short run of each is one of its tests. The end-to-end test of the
#      desktop program under a real X server runs here only, where the sanitizers
#      watch it.
# With --quick: only the GCC build and the tests that need neither an X server
# nor the package tools (every label but end-to-end and package), for the
# development loop.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
case "${1:-}" in
    "") ;;
    --quick) quick=true ;;
    *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
esac

tools/install-dependencies.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_WERROR="$werror"
cmake --build build -j"$jobs"
if $quick; then
    ctest --test-dir build --output-on-failure -j"$jobs" -LE 'end-to-end|package'
    exit 0
fi
ctest --test-dir build --output-on-failure -j"$jobs" -LE end-to-end

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_WERROR="$werror" \
    -DQUILLET_SANITIZE=ON -DQUILLET_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build-sanitize -j"$jobs"
# Every finding ends the test that made it; leaks inside system libraries are
# suppressed one by one, each with its reason, in tools/sanitizers/lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp:print_suppressions=0"
tools/clang-tidy.sh build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE 'package|layers'
