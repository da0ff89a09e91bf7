#!/usr/bin/env bash
# Builds in Release (build-rel), runs every benchmark (3 repetitions, medians) and prints one
# table: figure, median, target (bench/targets.txt), within target or not. GL benchmarks run
# under xvfb-run. Exit 0 when every figure with a target is within it.
#   scripts/bench.sh [--filter REGEX] [--no-build]   (--no-build: use $BUILD_DIR as it is)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
FILTER=.
BUILD=1
while [ $# -gt 0 ]; do
  case "$1" in
    --filter) FILTER=$2; shift 2 ;;
    --no-build) BUILD=0; shift ;;
    *) echo "Unknown option: $1" >&2; exit 2 ;;
  esac
done
[ "$BUILD" = 1 ] && BUILD_DIR="${BUILD_DIR:-$root/build-rel}" BUILD_TYPE=Release ./scripts/build.sh -DTILELOOP_BENCH=ON >/dev/null
build="${BUILD_DIR:-$root/build-rel}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for bin in "$build"/bench/bench_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  run=("$bin")
  case "$name" in *_gl) run=(xvfb-run -a -s "-screen 0 1080x1920x24" "$bin") ;; esac
  echo "running $name" >&2
  "${run[@]}" --benchmark_filter="$FILTER" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null 2>"$out/$name.err" ||
    echo "$name failed: $(tail -n 1 "$out/$name.err")" >&2
done
echo "Measured on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(date -u +%Y-%m-%d)"
python3 scripts/lib/bench_table.py bench/targets.txt "$out"/*.json
