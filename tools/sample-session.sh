#!/usr/bin/env bash
# Plays the sample session of examples/ with the scripted driver, for a machine without a
# display: a few lines on what it does and how it went, then its transcript. It runs in a
# temporary folder of its own, removed at the end, so that its users file and settings
# stay apart from yours.
#   tools/sample-session.sh build/bin/quillet-script
set -euo pipefail
examples=$(cd "$(dirname "$0")/../examples" && pwd)
driver=$(realpath "$1")

session=$(mktemp -d "${TMPDIR:-/tmp}/quillet-sample-session.XXXXXX")
trap 'cd / && rm -rf "$session"' EXIT
trap 'exit 130' INT TERM HUP
cp "$examples/first-run.ini" "$session/settings.ini"
status=0
(cd "$session" && "$driver" --settings settings.ini "$examples/first-run.qs") > "$session/transcript" || status=$?

echo "No display, so no windows: Quillet's scripted driver plays the sample session"
echo "examples/first-run.qs instead, in a temporary folder removed afterwards."
# The script's opening comment says what the session does.
sed -n '/^#/!q; s/^# */  /p' "$examples/first-run.qs"
awk -v status="$status" '
    /^show /   { screens++ }
    /^msgbox / { boxes++ }
    /^end$/    { ended = 1 }
    /^row[0-9]+=/ { sub(/^row[0-9]+=/, ""); split($0, cell, "\" \""); gsub(/"/, "", cell[1]); gsub(/"/, "", cell[2])
                    users = users (users ? ", " : "") cell[1] " " cell[2] }
    END { printf "  Registered: %s. Shown: %d screens, %d message boxes. %s; the driver'\''s exit status %d.\n",
                 users ? users : "nobody", screens, boxes, ended ? "The program ended" : "The program did not end", status }
' "$session/transcript"
echo "For the windows, run ./run.sh on a desktop (with DISPLAY or WAYLAND_DISPLAY set)."
echo
echo "The transcript: each screen and message box shown, and the state after registering"
echo "(docs/script-format.md explains the lines):"
cat "$session/transcript"
exit "$status"
