#!/usr/bin/env bash
# Counts the build steps of a fresh build, as scripts/run.sh (the program
# alone) and scripts/test.sh (the whole tree) run them: the tree is
# configured as scripts/build.sh configures it, in a directory of its own
# that is removed afterwards; nothing is built.
#     scripts/count-build-steps.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command -v ninja >/dev/null 2>&1 || { echo "count-build-steps: needs ninja (ninja-build)" >&2; exit 1; }
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; echo "count-build-steps: the tree does not configure" >&2; exit 1; }
steps() { ninja -C "$build" -t commands "$@" | wc -l; }
echo "the program and its libraries (scripts/run.sh): $(steps src/brisalto) steps"
echo "the whole tree (scripts/test.sh): $(steps all) steps"
