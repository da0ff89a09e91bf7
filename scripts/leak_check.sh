#!/usr/bin/env bash
# Leak check: valgrind's memcheck over one process playing --runs N bot runs (default 5) on a
# fresh data folder. Exit 0 when memcheck reports no error and no definite leak.
#   scripts/leak_check.sh [--runs N] [--binary FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=5
BIN=build/app/tileloop
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --binary) BIN=$2; shift 2 ;;
    *) echo "Unknown option: $1" >&2; exit 2 ;;
  esac
done
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=30 --error-exitcode=99 --log-file="$out/memcheck.txt" \
  "$BIN" --headless --autoplay --runs "$RUNS" --seed 3 --data-dir "$out/data" | tail -n 1
status=${PIPESTATUS[0]}
grep -E "in use at exit|definitely lost|All heap blocks|ERROR SUMMARY" "$out/memcheck.txt" | sed 's/^==[0-9]*== //'
[ "$status" -eq 0 ]
