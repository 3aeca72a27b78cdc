#!/usr/bin/env bash
# Runs one fuzz target for long: tools/fuzz.sh TARGET [SECONDS]
#   TARGET is fuzz-users-file, fuzz-log-in, fuzz-script or fuzz-settings; SECONDS defaults to 600.
# Builds the instrumented build in build-sanitize (clang), then fuzzes with the
# scenario files as seeds and a corpus kept in build-sanitize/fuzz/corpus/TARGET.
# An input that breaks a property is written to build-sanitize/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: tools/fuzz.sh fuzz-users-file|fuzz-log-in|fuzz-script|fuzz-settings [SECONDS]}
seconds=${2:-600}

tools/install-dependencies.sh
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_SANITIZE=ON -DQUILLET_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build-sanitize -j2 --target "$target"

corpus=build-sanitize/fuzz/corpus/$target
findings=build-sanitize/fuzz/findings
mkdir -p "$corpus" "$findings"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp"
exec "build-sanitize/bin/$target" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "build-sanitize/fuzz/seeds/$target"
