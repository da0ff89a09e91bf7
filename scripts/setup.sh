#!/usr/bin/env bash
# Installs the Debian packages that tileloop builds and tests with (with --fuzz: those the fuzzers
# build with; with --proof: the leak check's and the balance report's). Does nothing when all
# are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config lld
  libsdl2-dev libepoxy-dev libgles-dev libegl-dev
  libbullet-dev librecast-dev libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  sqlite3 python3
)

# scripts/fuzz.sh and CI's sanitizer build: clang 14 and its sanitizer and libFuzzer runtimes
# (the normal build does not need them).
if [ "${1:-}" = "--fuzz" ]; then PACKAGES=(clang-14 libclang-rt-14-dev cmake ninja-build); fi
# Proof tools, not needed by CI: the leak check (scripts/leak_check.sh) and the balance charts
# (scripts/balance.sh).
if [ "${1:-}" = "--proof" ]; then PACKAGES=(valgrind python3-matplotlib); fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
