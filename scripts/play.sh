#!/usr/bin/env bash
# Sets up, builds and starts the game. With no display the game itself says so and lets the
# autoplay bot play one run headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
bin="${BUILD_DIR:-$root/build}/app/tileloop"
exec "$bin" "$@"
