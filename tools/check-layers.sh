#!/usr/bin/env bash
# Checks that the core's folders include one another in one direction only:
#   core/base (values and ports)  <  core/capture, core/store, core/settings  <  core/auth  <  core/screens
# A file may include its own folder and folders of lower layers; folders on the
# same layer stay apart. The core includes no header of the programs or of Qt.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

layerOf() {
    case "$1" in
    core/base/*) echo 1 ;;
    core/capture/* | core/store/* | core/settings/*) echo 2 ;;
    core/auth/*) echo 3 ;;
    core/screens/*) echo 4 ;;
    *) echo program ;;
    esac
}

# core/<layer>/...
folderOf() {
    cut -d/ -f1-2 <<<"$1"
}

failures=0
cd "$root"
while IFS= read -r file; do
    fileLayer=$(layerOf "$file")
    fileFolder=$(folderOf "$file")
    while IFS= read -r line; do
        included=$(sed -E 's/^#include[[:space:]]*[<"]([^">]+)[">].*/\1/' <<<"$line")
        if [[ "$line" == *"<Q"* ]]; then
            echo "$file: the core includes a Qt header: $line"
            failures=$((failures + 1))
            continue
        fi
        [[ "$line" == *'"'* ]] || continue
        includedLayer=$(layerOf "$included")
        if [ "$includedLayer" = program ]; then
            echo "$file: the core includes a program's header: $included"
            failures=$((failures + 1))
        elif [ "$(folderOf "$included")" != "$fileFolder" ] && [ "$includedLayer" -ge "$fileLayer" ]; then
            echo "$file (layer $fileLayer) includes $included (layer $includedLayer): includes must point to lower layers"
            failures=$((failures + 1))
        fi
    done < <(grep -E '^#include' "$file" || true)
done < <(find core -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

# Outside the core too, no two folders include each other.
declare -A includes
while IFS=: read -r file line; do
    [[ "$line" =~ \"([^\"]+)/[^/\"]+\" ]] || continue
    from=${file%/*}
    to=${BASH_REMATCH[1]}
    [ "$from" != "$to" ] && includes["$from>$to"]=1
done < <(grep -rE --include='*.h' --include='*.cpp' '^#include[[:space:]]*"[^"]*/' . 2>/dev/null | sed 's#^\./##' | grep -v '^build')
for pair in "${!includes[@]}"; do
    from=${pair%%>*}
    to=${pair#*>}
    if [[ "$from" < "$to" ]] && [ -n "${includes["$to>$from"]:-}" ]; then
        echo "$from and $to include each other"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "$failures include(s) against the layers"
    exit 1
fi
echo "layers: every include of the core points downward, and no two folders include each other"
