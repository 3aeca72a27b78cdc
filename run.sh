#!/usr/bin/env bash
# Builds Quillet and starts it. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

tools/install-dependencies.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

# The desktop program keeps Users.quillet in the folder it is started from: ~/Quillet.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    mkdir -p "$HOME/Quillet"
    cd "$HOME/Quillet"
    exec "$top/build/bin/quillet"
fi

echo "No display: running a sample session of the scripted driver instead."
# In a folder of its own, so that its users file and settings stay apart from yours.
session=$(mktemp -d)
cp examples/first-run.ini "$session/settings.ini"
cd "$session"
"$top/build/bin/quillet-script" --settings settings.ini "$top/examples/first-run.qs"
