#!/usr/bin/env bash
# Sets up, builds and starts the game. With no display it runs the same build headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
bin="${BUILD_DIR:-$root/build}/app/tileloop"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: the bot plays one run headless instead."
exec "$bin" --headless --autoplay "$@"
