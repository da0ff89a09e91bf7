#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$@"
build="${BUILD_DIR:-$root/build}"
# TEST_EXCLUDE: a regular expression of test names to leave out (CI's sanitizer pass).
ctest --test-dir "$build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" ${TEST_EXCLUDE:+-E "$TEST_EXCLUDE"}
