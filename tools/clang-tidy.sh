#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on every source file of the
# project and the project's headers they include, with the compile commands of a
# clang build: tools/clang-tidy.sh [BUILD] (BUILD defaults to build-sanitize,
# which ./test.sh makes; JOBS sets the number of clang-tidy processes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}
project="^$(pwd)/(bench|core|desktop|eval|evaluation|fuzz|platform|script|tests)/"
run-clang-tidy-14 -quiet -p "$build" -j "${JOBS:-$(nproc)}" -header-filter="$project" "$project.*\.cpp$"
