#!/usr/bin/env bash
# Soak: many seeded bot runs in parallel processes, each process on its own data folder.
# Counts crashes (a process killed by a signal or exiting with neither 0 nor 1) and stuck runs
# (lines "stuck on ..." and processes that outlived their time limit), checks every saved store
# with SQLite's integrity check, and plays one process of --memory-runs runs to report its
# resident memory after the first run and after the last.
#
#   scripts/soak.sh [--runs N] [--jobs J] [--per-process R] [--memory-runs M] [--out DIR] [--binary FILE]
#
# Defaults: 1000 runs, nproc processes at a time, 10 runs per process, 200 memory runs (0: skip),
# output in build/soak. Every process writes its run report (--report) beside its data folder.
# Exit status 0 only when there were no crashes, no stuck runs and every store is healthy.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=1000
JOBS=$(nproc)
PER=10
MEMORY_RUNS=200
OUT=build/soak
BIN=build/app/tileloop
SEED_BASE=1000
# Modes the bot plays, taken in turn by the processes.
MODES=(board islands)
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    --per-process) PER=$2; shift 2 ;;
    --memory-runs) MEMORY_RUNS=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    --binary) BIN=$2; shift 2 ;;
    --seed-base) SEED_BASE=$2; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) echo "Unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
[ -x "$BIN" ] || { echo "No game binary at $BIN: build first (scripts/build.sh)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed for the integrity check (scripts/setup.sh)" >&2; exit 2; }

rm -rf "$OUT"
mkdir -p "$OUT"
PROCS=$(( (RUNS + PER - 1) / PER ))
# A run is stuck after 120 s of game time unchanged; a process that plays its runs for longer
# than this many wall seconds per run is counted as stuck too (and killed).
LIMIT=$(( PER * 60 + 60 ))

# One process: its runs, its own data folder, its exit status in <dir>/status.
play() {
  local i=$1 mode=$2 runs=$3
  local dir="$OUT/p$i"
  mkdir -p "$dir"
  set +e
  timeout -s KILL "$LIMIT" "$BIN" --headless --autoplay --mode "$mode" --runs "$runs" --seed $((SEED_BASE + i)) \
    --data-dir "$dir/data" --report "$dir/report.jsonl" >"$dir/out.txt" 2>&1
  echo $? >"$dir/status"
}
export -f play
export OUT BIN SEED_BASE LIMIT

start=$(date +%s)
echo "Soak: $RUNS runs in $PROCS processes of up to $PER, $JOBS at a time, modes: ${MODES[*]}"
for ((i = 0; i < PROCS; i++)); do
  runs=$PER
  [ $(( (i + 1) * PER )) -gt "$RUNS" ] && runs=$(( RUNS - i * PER ))
  echo "$i ${MODES[$((i % ${#MODES[@]}))]} $runs"
done | xargs -P "$JOBS" -L 1 bash -c 'play "$@"' _

crashes=0; stuck=0; played=0; unhealthy=0; timeouts=0
for ((i = 0; i < PROCS; i++)); do
  dir="$OUT/p$i"
  status=$(cat "$dir/status" 2>/dev/null || echo 255)
  lines=$(grep -c '^Run [0-9]*/' "$dir/out.txt" || true)
  played=$((played + lines))
  stuck=$((stuck + $(grep -c '^Run [0-9]*/[0-9]*: stuck on' "$dir/out.txt" || true)))
  if [ "$status" = 137 ]; then
    timeouts=$((timeouts + 1)); echo "stuck process (killed after ${LIMIT} s): $dir"
  elif [ "$status" != 0 ] && [ "$status" != 1 ]; then
    crashes=$((crashes + 1)); echo "crash (exit $status): $dir"; tail -n 3 "$dir/out.txt"
  fi
  store="$dir/data/prefs.sqlite3"
  if [ ! -f "$store" ] || [ "$(sqlite3 "$store" 'PRAGMA integrity_check;' 2>&1)" != ok ]; then
    unhealthy=$((unhealthy + 1)); echo "store not healthy: $store"
  fi
done
echo "Soak: $played runs played, $crashes crashes, $stuck stuck runs, $timeouts stuck processes, $unhealthy unhealthy stores of $PROCS ($(( $(date +%s) - start )) s)"
cat "$OUT"/p*/report.jsonl >"$OUT/report.jsonl" 2>/dev/null || true

if [ "$MEMORY_RUNS" -gt 0 ]; then
  # Resident memory of one process after its first run and after its last.
  mem="$OUT/memory"; mkdir -p "$mem"
  first=""; last=""
  coproc GAME { exec "$BIN" --headless --autoplay --runs "$MEMORY_RUNS" --seed "$SEED_BASE" --data-dir "$mem/data" 2>&1; }
  pid=$GAME_PID
  while IFS= read -r line <&"${GAME[0]}"; do
    case "$line" in
      Run\ *)
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        echo "$line | rss ${rss} kB" >>"$mem/rss.txt"
        [ -z "$first" ] && first=$rss
        last=$rss ;;
    esac
  done
  wait "$pid" || true
  echo "Memory: resident ${first} kB after run 1, ${last} kB after run $MEMORY_RUNS (one process; $mem/rss.txt)"
fi

[ "$crashes" -eq 0 ] && [ "$stuck" -eq 0 ] && [ "$timeouts" -eq 0 ] && [ "$unhealthy" -eq 0 ] && [ "$played" -eq "$RUNS" ]
