#!/bin/sh
# Renders the built-in sounds to WAV files: tools/render_sounds.sh [build dir] [output dir]
# The build dir must have tl_audio built (cmake --build <dir> --target tl_audio).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-/tmp/tileloop-sounds}
mkdir -p "$out"
exe="$out/render_sounds"
c++ -std=c++20 -O2 -I"$root" $(pkg-config --cflags glm 2>/dev/null) "$root/tools/render_sounds.cpp" \
    "$build/engine/audio/libtl_audio.a" "$build/engine/core/libtl_core.a" $(sdl2-config --libs) -o "$exe"
"$exe" "$out"
