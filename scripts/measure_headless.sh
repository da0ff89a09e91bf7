#!/usr/bin/env bash
# Whole-process headless speed: runs `tileloop --headless --autoplay --runs N` R times (each with
# a fresh data folder) and prints the median of game seconds per wall second, counting the
# process from exec to exit (start-up included), and the median of the bot's own figure (runs
# only, start-up excluded).
#   scripts/measure_headless.sh [build dir, default build-rel] [runs, default 10] [repeats, default 16]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build-rel}/app/tileloop"
runs="${2:-10}"
repeats="${3:-16}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for ((i = 0; i < repeats; ++i)); do
  start=$(date +%s%N)
  "$exe" --headless --autoplay --runs "$runs" --seed "$((i + 1))" --data-dir "$tmp/d$i" > "$tmp/out" 2>&1
  end=$(date +%s%N)
  game=$(sed -n 's/.* \([0-9.]*\) s of game time in \([0-9.]*\) s.*/\1/p' "$tmp/out" | tail -1)
  bot=$(sed -n 's/.* s of game time in .* s (\([0-9]*\)x)$/\1/p' "$tmp/out" | tail -1)
  awk -v g="$game" -v s="$start" -v e="$end" -v b="$bot" 'BEGIN { printf "%.1f %s\n", g / ((e - s) / 1e9), b }' >> "$tmp/ratios"
done
sort -n -k1 "$tmp/ratios" | awk '{ w[NR] = $1 } END { printf "whole process: median %.0fx real time over %d runs (min %.0fx, max %.0fx)\n", w[int((NR + 1) / 2)], NR, w[1], w[NR] }'
sort -n -k2 "$tmp/ratios" | awk '{ b[NR] = $2 } END { printf "runs only (the bot): median %.0fx\n", b[int((NR + 1) / 2)] }'
