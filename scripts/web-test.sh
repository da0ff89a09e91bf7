#!/usr/bin/env bash
# The browser build's tests, apart from CI (they take longer than its budget leaves):
#   1. scripts/web-build.sh --tests: the game and the window-less test folders as wasm;
#   2. each wasm test program in node (the folders: cmake/Web.cmake; the few tests left out, and
#      why: web/wasm-test-skips.txt);
#   3. the smoke test (web/smoke-test.js) in Debian's Chromium, headless, on 127.0.0.1.
# Then the figures: the wasm's size raw and gzipped, the first frame, the board's frame times,
# and how long all this took (wall and CPU seconds; CPU / 2 estimates a 2-core machine).
#   scripts/web-test.sh [--shot FILE]    FILE: also save the board as the smoke test saw it
# The npm package puppeteer-core goes into the web cache folder (never into the source tree).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CACHE="${TILELOOP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tileloop-web}"
OUT="${BUILD_WEB_DIR:-$ROOT/build-web}"
PUPPETEER_VERSION="22.15.0"
shot=()
[ "${1:-}" = "--shot" ] && shot=(--shot "$(realpath -m "$2")")

# User + system seconds of this shell's finished children so far (`times` must run in this
# shell, not in a command substitution's).
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
cpu_seconds() {
    awk 'END { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.1f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file"
}
start=$(date +%s)

"$ROOT/scripts/web-build.sh" --tests
built=$(date +%s)
times >"$times_file"
build_cpu=$(cpu_seconds)

echo "== The window-less tests as wasm, in node"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
passed=0 failed=0
mapfile -t programs < <(find "$OUT/tests" -name '*_tests.js' | sort)
[ ${#programs[@]} -gt 0 ] || { echo "no wasm test programs in $OUT/tests"; exit 1; }
for t in "${programs[@]}"; do
    name="$(basename "$t" .js)"
    # Node's own fetch would take over the loading of the .wasm file.
    skips="$(awk -v p="$name" '$1 == p { printf "%s%s", (n++ ? ":" : "-"), $2 }' "$ROOT/web/wasm-test-skips.txt")"
    if (cd "$ROOT" && node --no-experimental-fetch "$t" --gtest_brief=1 ${skips:+--gtest_filter="$skips"} \
            >"$OUT/$name.log" 2>&1); then
        passed=$((passed + 1)); echo "   ok    $name ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$OUT/$name.log" | tail -1))"
    else
        failed=$((failed + 1)); echo "   FAIL  $name (log: $OUT/$name.log)"; tail -20 "$OUT/$name.log"
    fi
done
tested=$(date +%s)

echo "== The smoke test in headless Chromium"
if ! command -v chromium >/dev/null; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -f "$CACHE/node/node_modules/puppeteer-core/package.json" ] ||
   ! grep -q "\"version\": \"$PUPPETEER_VERSION\"" "$CACHE/node/node_modules/puppeteer-core/package.json"; then
    mkdir -p "$CACHE/node"
    (cd "$CACHE/node" && [ -f package.json ] || echo '{"private": true}' >"$CACHE/node/package.json"
     cd "$CACHE/node" && npm install --no-audit --no-fund --silent "puppeteer-core@$PUPPETEER_VERSION")
fi
smoke=0
NODE_PATH="$CACHE/node/node_modules" node "$ROOT/web/smoke-test.js" "$OUT" --figures "$OUT/figures.json" "${shot[@]}" || smoke=1
done_at=$(date +%s)
times >"$times_file"
all_cpu=$(cpu_seconds)

wasm="$OUT/tileloop.wasm"
echo "== Figures"
echo "   tileloop.wasm $(stat -c %s "$wasm") bytes, gzipped (-9) $(gzip -9c "$wasm" | wc -c) bytes;" \
     "tileloop.data $(stat -c %s "$OUT/tileloop.data") bytes"
echo "   browser: $(tr -d '\n ' <"$OUT/figures.json" 2>/dev/null || echo none)"
echo "   time: build $((built - start)) s, wasm tests $((tested - built)) s, smoke test $((done_at - tested)) s;" \
     "CPU $all_cpu s (build $build_cpu s), so about $(awk -v c="$all_cpu" 'BEGIN { printf "%.0f", c / 2 }') s on 2 cores" \
     "(the libraries, once: add their first build)"
echo "   smoke test: $([ $smoke = 0 ] && echo passed || echo FAILED); wasm test programs:"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ] && [ "$smoke" = 0 ]
