#!/usr/bin/env bash
# Configures and builds Brisalto in ./build (or $BUILD_DIR):
#     scripts/build.sh [TARGET...]
# SOURCE_DIR=DIR builds another CMake tree the same way (the set-up checks
# build a small one through here).
# Without a target everything is built (the program, tests, benchmarks,
# examples); scripts/run.sh asks for the program alone.
# BRISALTO_MASTER_CA=FILE.pem builds in the certificate of the CA that signs
# the installation's masters (scripts/run.sh, test.sh and package.sh build
# through here); without it the build keeps the CA it was given last, at
# first the placeholder that trusts no master. BRISALTO_MASTER_CA= (empty)
# goes back to the placeholder. A file that holds no certificate is refused
# and not kept: the build stops, and the next one goes on with the CA it had.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
src="${SOURCE_DIR:-$root}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
ca_setting=()
if [ -n "${BRISALTO_MASTER_CA+set}" ]; then
  ca=""
  if [ -n "$BRISALTO_MASTER_CA" ]; then
    [ -f "$BRISALTO_MASTER_CA" ] ||
      { echo "build: BRISALTO_MASTER_CA=$BRISALTO_MASTER_CA is no file; the build keeps the masters' CA" \
          "it had (BRISALTO_MASTER_CA= goes back to the placeholder)" >&2; exit 1; }
    ca="$(realpath "$BRISALTO_MASTER_CA")"
  fi
  ca_setting=(-DBRISALTO_MASTER_CA:FILEPATH="$ca")
  if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -q -x -F "BRISALTO_MASTER_CA:FILEPATH=$ca" "$build/CMakeCache.txt"; then
    echo "build: the masters' CA is now ${ca:-the placeholder}"
    cmake -S "$src" -B "$build" "${ca_setting[@]}"
  fi
fi
# -O1 without debug information: the program is interactive and the model
# compiles about twice as fast as at -O2 -g, which keeps a clean build short on
# small machines.
# A first configuration that stopped (a refused masters' CA) left a cache,
# even CMake's own check mark, but no build system: only a tree that holds
# the generator's build file is configured.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; }; then
  echo "build: configuring $build"
  cmake -S "$src" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" "${ca_setting[@]}"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "build: building ${*:-everything} in $build with $(nproc) jobs" \
  "(a first build takes a while; later builds only redo what changed)"
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
echo "build: done"
