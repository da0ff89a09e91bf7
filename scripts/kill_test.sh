#!/usr/bin/env bash
# Kill test: the bot plays for real and is killed (SIGKILL) at a random moment, again and again
# on the same data folder. After every kill the store must pass SQLite's integrity check, not
# have been moved aside, and hold every value the game said it saved before the kill (with
# --verbose the store logs "Saved: <key> = <value>" once a change is committed); then the game
# must start on that folder and play a run to its end (checked the same way).
#
#   scripts/kill_test.sh [--rounds N] [--max-delay S] [--data DIR] [--binary FILE] [--seed N]
#
# Defaults: 100 rounds, kills within 2 s of the start, data in build/kill_test/data.
set -euo pipefail
cd "$(dirname "$0")/.."

ROUNDS=100
MAX_DELAY_MS=2000
OUT=build/kill_test
BIN=build/app/tileloop
SEED=7000
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) ROUNDS=$2; shift 2 ;;
    --max-delay) MAX_DELAY_MS=$(awk -v s="$2" 'BEGIN { printf "%d", s * 1000 }'); shift 2 ;;
    --data) OUT=$2; shift 2 ;;
    --binary) BIN=$2; shift 2 ;;
    --seed) SEED=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "Unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
[ -x "$BIN" ] || { echo "No game binary at $BIN: build first (scripts/build.sh)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is needed (scripts/setup.sh)" >&2; exit 2; }

rm -rf "$OUT"
mkdir -p "$OUT/logs"
DATA="$OUT/data"
EXPECTED="$OUT/expected.json"
CHECK=scripts/lib/check_saved.py
RANDOM=$SEED
failures=0; played=0; after_first_run=0

for ((round = 1; round <= ROUNDS; round++)); do
  log="$OUT/logs/round$round.txt"
  delay_ms=$(( 50 + (RANDOM * 32768 + RANDOM) % (MAX_DELAY_MS - 49) ))
  "$BIN" --headless --autoplay --runs 100000 --verbose --seed $((SEED + round)) --data-dir "$DATA" >"$log" 2>&1 &
  pid=$!
  sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  set +e
  wait "$pid" 2>/dev/null
  status=$?
  set -e
  runs_done=$(grep -c '^Run [0-9]*/' "$log" || true)
  [ "$runs_done" -gt 0 ] && after_first_run=$((after_first_run + 1))
  if [ "$status" -ne 137 ]; then
    echo "round $round: the game ended by itself (exit $status) before the kill at ${delay_ms} ms"; tail -n 3 "$log"
    failures=$((failures + 1))
  fi
  if ! result=$(python3 "$CHECK" "$DATA/prefs.sqlite3" "$EXPECTED" "$log" --killed); then
    echo "round $round (killed at ${delay_ms} ms, after $runs_done runs): $result"
    failures=$((failures + 1))
    continue
  fi
  # It starts and plays again on the same folder.
  again="$OUT/logs/round$round-again.txt"
  set +e
  timeout 120 "$BIN" --headless --autoplay --runs 1 --verbose --seed $((SEED + round)) --data-dir "$DATA" >"$again" 2>&1
  again_status=$?
  set -e
  if [ "$again_status" -ne 0 ] || ! grep -q '^Run 1/1: ended normally' "$again"; then
    echo "round $round: the game did not play again after the kill (exit $again_status)"; tail -n 3 "$again"
    failures=$((failures + 1))
    continue
  fi
  played=$((played + 1))
  if ! result2=$(python3 "$CHECK" "$DATA/prefs.sqlite3" "$EXPECTED" "$again"); then
    echo "round $round, the run after the kill: $result2"
    failures=$((failures + 1))
    continue
  fi
  echo "round $round: killed at ${delay_ms} ms after $runs_done runs: $result"
done
echo "Kill test: $ROUNDS rounds, $failures failures; the game played again $played times; $after_first_run kills came after at least one finished run"
[ "$failures" -eq 0 ]
