#!/usr/bin/env bash
# Configures and builds Brisalto in ./build (or $BUILD_DIR):
#     scripts/build.sh [TARGET...]
# Without a target everything is built (the program, tests, benchmarks,
# examples); scripts/run.sh asks for the program alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# -O1 without debug information: the program is interactive and the model
# compiles about twice as fast as at -O2 -g, which keeps a clean build short on
# small machines.
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "build: configuring $build"
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "build: building ${*:-everything} in $build with $(nproc) jobs" \
  "(a first build takes a while; later builds only redo what changed)"
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
echo "build: done"
