#!/usr/bin/env bash
# Builds Quillet and runs every test. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_WERROR="$werror"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
