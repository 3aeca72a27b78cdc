#!/usr/bin/env bash
# Builds Quillet and starts it. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

tools/install-dependencies.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

# A sample session of the scripted driver, in a folder of its own so that its
# users file and settings stay apart from yours.
session=$(mktemp -d)
cp examples/first-run.ini "$session/settings.ini"
cd "$session"
"$top/build/bin/quillet-script" --settings settings.ini "$top/examples/first-run.qs"
