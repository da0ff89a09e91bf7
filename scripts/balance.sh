#!/usr/bin/env bash
# Balance report: plays N seeded bot runs in parallel processes (each on its own data folder,
# ten runs a process so the talent cards grow between runs as a player's do) with --report, and
# writes docs/balance.md with its charts in docs/balance/ from the run reports.
#
#   scripts/balance.sh [--runs N] [--jobs J] [--out DIR] [--binary FILE] [--docs DIR]
#
# Defaults: 1000 runs, nproc processes at a time, output in build/balance, the report in docs/.
# Needs python3-matplotlib (scripts/setup.sh --proof). Exit status 0 when the report is written.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=1000
JOBS=$(nproc)
OUT=build/balance
BIN=build/app/tileloop
DOCS=docs
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    --binary) BIN=$2; shift 2 ;;
    --docs) DOCS=$2; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "Unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
# Debian's own python3 is the one that sees python3-matplotlib (a python3 earlier on PATH may not).
PY=${PYTHON:-/usr/bin/python3}
[ -x "$PY" ] || PY=python3
"$PY" -c 'import matplotlib' 2>/dev/null ||
  { echo "python3-matplotlib is needed for the charts (scripts/setup.sh --proof)" >&2; exit 2; }

mkdir -p "$(dirname "$OUT")"
# The soak plays the runs (and says whether any crashed or stuck); the report reads every line.
set +e
./scripts/soak.sh --runs "$RUNS" --jobs "$JOBS" --memory-runs 0 --out "$OUT" --binary "$BIN" --seed-base 1 | tee "$OUT.soak.txt"
soak=${PIPESTATUS[0]}
set -e
[ -s "$OUT/report.jsonl" ] || { echo "No run report in $OUT/report.jsonl" >&2; exit 1; }
machine="$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
"$PY" scripts/lib/balance_report.py --report "$OUT/report.jsonl" --docs "$DOCS" \
  --soak "$(tail -n 1 "$OUT.soak.txt")" --machine "$machine" --commit "$(git rev-parse --short HEAD)"
[ "$soak" -eq 0 ] || echo "Note: the soak found faults (exit $soak); see $OUT.soak.txt" >&2
