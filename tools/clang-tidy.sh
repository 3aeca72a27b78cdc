#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source file of the
# project, with the compile commands of a clang build: tools/clang-tidy.sh [BUILD]
# (BUILD defaults to build-sanitize, which ./test.sh makes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
top=$(pwd)
run-clang-tidy-14 -quiet -p "$build" -j "${JOBS:-$(nproc)}" \
    "^$top/(admin|auth|bench|capture|desktop|eval|fuzz|platform|script|shell|store|tests)/.*\.cpp$"
