#!/usr/bin/env bash
# Fuzzing: builds the libFuzzer binaries with clang 14 (AddressSanitizer and UBSan on all our
# code) in build-fuzz and runs each target for the given time. The corpus grows in
# build-fuzz/corpus/<target> (seeded from fuzz/regressions/<target>); a crash, a leak or a
# hang (over 10 s per input) is written to build-fuzz/findings/<target>/: fix it, then copy
# the input into fuzz/regressions/<target>/ so the normal test suite replays it.
#
#   scripts/fuzz.sh [--seconds S] [--jobs J] [TARGET...]
#
# Defaults: 60 s per target, one process per target; targets: json_lists base64_text
# binary_file content_file rich_text. Prints each target's executions and findings.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
SECONDS_PER=60
JOBS=1
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) SECONDS_PER=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    -*) echo "Unknown option: $1 (see --help)" >&2; exit 2 ;;
    *) TARGETS+=("$1"); shift ;;
  esac
done
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(json_lists base64_text binary_file content_file rich_text)

"$root/scripts/setup.sh"
"$root/scripts/setup.sh" --fuzz
BUILD="${BUILD_DIR:-$root/build-fuzz}"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTILELOOP_FUZZ=ON -DTILELOOP_BENCH=OFF ${TILELOOP_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$TILELOOP_LAUNCHER -DCMAKE_C_COMPILER_LAUNCHER=$TILELOOP_LAUNCHER}
fi
cmake --build "$BUILD" -j "${BUILD_JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}"

status=0
for t in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/$t"; findings="$BUILD/findings/$t"
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/regressions/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$BUILD/findings/$t.log"
  parallel=()
  [ "$JOBS" -gt 1 ] && parallel=(-jobs="$JOBS" -workers="$JOBS")
  set +e
  "$BUILD/fuzz/fuzz_$t" "$corpus" -max_total_time="$SECONDS_PER" -timeout=10 -rss_limit_mb=2048 \
    "${parallel[@]}" -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  set -e
  # The workers' own logs (fuzz-N.log) exist only with --jobs above 1: a missing one is no failure.
  runs=$({ grep -h 'stat::number_of_executed_units' "$log" "$root"/fuzz-*.log 2>/dev/null || true; } | awk '{s += $2} END {print s + 0}')
  found=$(find "$findings" -type f | wc -l)
  echo "$t: $runs executions in ${SECONDS_PER} s, $found findings${found:+ in $findings}"
  [ "$found" -eq 0 ] || status=1
done
rm -f "$root"/fuzz-*.log
exit $status
