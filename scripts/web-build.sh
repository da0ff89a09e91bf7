#!/usr/bin/env bash
# Builds tileloop for the browser (WebAssembly) with Debian's own emscripten, offline: no
# emscripten "ports" (they download). SDL2, Bullet, Recast/Detour and SQLite are built once from
# their Debian source packages (the versions below) into a cache folder outside the source tree;
# the game goes into build-web/ (tileloop.html/.js/.wasm and tileloop.data, the packed content).
#
#   scripts/web-build.sh            libraries if missing, then the game
#   scripts/web-build.sh --tests    the same, plus the window-less tests as wasm (for web-test.sh)
#
# TILELOOP_WEB_CACHE  where the libraries go (default ~/.cache/tileloop-web)
# TILELOOP_WEB_JOBS   parallel compiles (default 6: the libraries are big, machines are shared)
# BUILD_WEB_DIR       the game's build folder (default build-web/)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CACHE="${TILELOOP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tileloop-web}"
JOBS="${TILELOOP_WEB_JOBS:-6}"
OUT="${BUILD_WEB_DIR:-$ROOT/build-web}"
TESTS=OFF
[ "${1:-}" = "--tests" ] && TESTS=ON

# The Debian 12 source versions the web build is known to work with.
SDL_VERSION="2.26.5+dfsg-1"
BULLET_VERSION="3.24+dfsg-2"
RECAST_VERSION="1.5.1+git20210215.e75adf8-1"
SQLITE_VERSION="3.40.1-2+deb12u2"

PACKAGES=(emscripten nodejs cmake ninja-build dpkg-dev tcl python3 gzip
          nlohmann-json3-dev libglm-dev libstb-dev fonts-dejavu-core libgtest-dev libgmock-dev)

say() { echo "== $*"; }

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    # `apt-get source` needs the source lists: the same mirrors as the binary ones.
    if ! grep -rqsE '^(Types: *deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        say "Enabling Debian source packages (deb-src)"
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                $SUDO tee /etc/apt/sources.list.d/tileloop-deb-src.sources >/dev/null
        else
            grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                $SUDO tee /etc/apt/sources.list.d/tileloop-deb-src.list >/dev/null
        fi
        $SUDO apt-get update -qq
    elif [ ${#missing[@]} -gt 0 ]; then
        $SUDO apt-get update -qq
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        say "Installing: ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Unpacks a Debian source package at its pinned version into $CACHE/src (once).
fetch_source() {  # package version -> prints the unpacked folder
    local pkg="$1" version="$2" dir="$CACHE/src/$1-$2"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$pkg=$version" 2>&1 >/dev/null | grep -v "unsandboxed" >&2 || true)
        touch "$dir/.unpacked"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

PREFIX="$CACHE/prefix"
stamp_ok() { [ "$(cat "$PREFIX/.$1" 2>/dev/null)" = "$2" ]; }
stamp() { echo "$2" >"$PREFIX/.$1"; }

# Configures and builds one library's CMake project with emscripten, its log in the cache.
#   cmake_library NAME SOURCE "TARGETS" INSTALL(yes/no) [cmake options...]
cmake_library() {
    local name="$1" src="$2" targets="$3" install="$4" b="$CACHE/build/$1"
    shift 4
    rm -rf "$b"
    local log="$b.log" target_args=()
    [ -n "$targets" ] && target_args=(--target $targets)
    { emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
          -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$b" -j"$JOBS" "${target_args[@]}" &&
      if [ "$install" = yes ]; then cmake --install "$b"; fi; } >"$log" 2>&1 ||
        { tail -30 "$log"; echo "$name failed: the whole log is $log"; exit 1; }
}

build_sdl() {
    stamp_ok sdl "$SDL_VERSION" && return 0
    say "SDL2 $SDL_VERSION (a few minutes: most of it configuring)"
    cmake_library sdl "$(fetch_source libsdl2 "$SDL_VERSION")" "" yes \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
    stamp sdl "$SDL_VERSION"
}

build_bullet() {
    stamp_ok bullet "$BULLET_VERSION" && return 0
    say "Bullet $BULLET_VERSION (LinearMath, BulletCollision, BulletDynamics)"
    local src
    src="$(fetch_source bullet "$BULLET_VERSION")"
    cmake_library bullet "$src" "LinearMath BulletCollision BulletDynamics" no \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_DOUBLE_PRECISION=OFF
    mkdir -p "$PREFIX/lib" "$PREFIX/include/bullet"
    find "$CACHE/build/bullet" -name 'lib*.a' -exec cp {} "$PREFIX/lib/" \;
    # The headers as Debian lays them out (/usr/include/bullet).
    (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$PREFIX/include/bullet/" \;)
    stamp bullet "$BULLET_VERSION"
}

build_recast() {
    stamp_ok recast "$RECAST_VERSION" && return 0
    say "Recast/Detour $RECAST_VERSION"
    cmake_library recast "$(fetch_source recastnavigation "$RECAST_VERSION")" "" yes \
        -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
    stamp recast "$RECAST_VERSION"
}

build_sqlite() {
    stamp_ok sqlite "$SQLITE_VERSION" && return 0
    say "SQLite $SQLITE_VERSION (its amalgamation is generated natively, with tcl)"
    local src b="$CACHE/build/sqlite"
    src="$(fetch_source sqlite3 "$SQLITE_VERSION")"
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && "$src/configure" >"$b.log" 2>&1 && make -j"$JOBS" sqlite3.c >>"$b.log" 2>&1) ||
        { tail -30 "$b.log"; exit 1; }
    # No threads in the browser; no extensions to load. The web's file system has no shared
    # memory for a WAL index, so the store runs in its rollback-journal mode there.
    emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_OMIT_WAL -DSQLITE_DQS=0
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$b/sqlite3.o"
    cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
    stamp sqlite "$SQLITE_VERSION"
}

# emcc does not search /usr/include: the header-only libraries come in through a folder of links.
link_headers() {
    mkdir -p "$PREFIX/include"
    ln -sfn /usr/include/nlohmann "$PREFIX/include/nlohmann"
    ln -sfn /usr/include/glm "$PREFIX/include/glm"
    ln -sfn /usr/include/stb "$PREFIX/include/stb"
    ln -sfn /usr/include/gtest "$PREFIX/include/gtest"
    ln -sfn /usr/include/gmock "$PREFIX/include/gmock"
}

install_packages
mkdir -p "$CACHE/src" "$CACHE/build" "$PREFIX"
start=$(date +%s)
build_sdl
build_bullet
build_recast
build_sqlite
link_headers
[ "${WEB_LIBS_ONLY:-0}" = 1 ] && { say "Libraries ready in $PREFIX"; exit 0; }

# The game (and with --tests the wasm tests). Debian's emscripten needs its acorn for optimised
# builds. TILELOOP_WEB_LAUNCHER: a compiler launcher (ccache, a shared machine's job limit).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
launcher=()
[ -n "${TILELOOP_WEB_LAUNCHER:-}" ] && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$TILELOOP_WEB_LAUNCHER"
                                                 -DCMAKE_C_COMPILER_LAUNCHER="$TILELOOP_WEB_LAUNCHER")
say "The game for the browser in $OUT"
emcmake cmake -S "$ROOT" -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILELOOP_WEB_PREFIX="$PREFIX" \
    -DTILELOOP_WEB_TESTS="$TESTS" -DTILELOOP_BENCH=OFF "${launcher[@]}" >"$CACHE/configure.log" 2>&1 ||
    { tail -30 "$CACHE/configure.log"; exit 1; }
cmake --build "$OUT" -j"$JOBS"
ls -l "$OUT"/tileloop.{html,js,wasm,data} | awk '{print "   " $5 "\t" $9}'
echo "   wasm gzipped: $(gzip -9c "$OUT/tileloop.wasm" | wc -c) bytes; built in $(( $(date +%s) - start )) s"
cat <<MSG

Play it: serve the folder and open the page, on this machine or on a phone on the same network:
    cd ${OUT#"$PWD"/} && python3 -m http.server 8080
    then http://localhost:8080/tileloop.html (phone: http://<this machine's address>:8080/tileloop.html)
The page's address takes a few flags: tileloop.html?autoplay&seed=7 lets the bot play.
MSG
