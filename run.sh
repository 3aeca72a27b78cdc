#!/usr/bin/env bash
# Builds the two programs it may run and starts Quillet's desktop program; without a display,
# plays a sample session of the scripted driver instead. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

mkdir -p build
echo "Building quillet and quillet-script in build/ (a few minutes the first time; the log is in build/run.log)"
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j"$(nproc)" --target quillet quillet-script; } > build/run.log 2>&1; then
    tail -n 40 build/run.log >&2
    echo "The build failed: the whole log is in build/run.log." >&2
    exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The same folder as the menu entry's.
    echo "Starting Quillet; it keeps its users file in ~/Quillet."
    exec build/bin/quillet --folder "$HOME/Quillet"
fi
exec tools/sample-session.sh build/bin/quillet-script
