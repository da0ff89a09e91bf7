#!/bin/sh
# Rewrites docs/perks.md from content/perks/Perks.json: tools/perk_table.sh [build dir]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target perk_table
"$build/tools/perk_table" "$root/content" > "$root/docs/perks.md"
echo "wrote docs/perks.md"
