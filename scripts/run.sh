#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program and its
# libraries: tests and benchmarks are built by scripts/test.sh) and starts
# it. Without a display the program runs inside a virtual X server.
#     scripts/run.sh [--offline] [FILE.oif]
# Without a file the example installation is opened. At start the program
# searches the local network for masters; --offline starts it in a network
# namespace with only loopback, so it sends nothing (root, or a kernel that
# lets users make namespaces).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/loopback.sh"
offline=0
if [ "${1:-}" = "--offline" ]; then offline=1; shift; fi
echo "run: checking the Debian packages"
bash "$root/scripts/setup-debian.sh"
# The namespace is checked once the set-up has installed the ip tool it needs.
if [ "$offline" -eq 1 ] && ! loopback_namespace_works --user; then
  if [ "$(id -u)" -eq 0 ]; then
    why="this machine refuses network namespaces even to root (a container?)"
  else
    why="the kernel lets no user make one here; run it as root"
  fi
  echo "run: --offline needs a network namespace with only loopback: $why;" \
    "or leave out --offline" >&2
  exit 1
fi
bash "$root/scripts/build.sh" brisalto
build="${BUILD_DIR:-$root/build}"
if [ $# -eq 0 ] && [ -f "$root/examples/demo.oif" ]; then
  set -- "$root/examples/demo.oif"
fi
program=("$build/src/brisalto" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display, starting in a virtual X server"
  program=(xvfb-run -a "${program[@]}")
fi
echo "run: starting ${program[*]}"
if [ "$offline" -eq 1 ]; then
  on_loopback --user "${program[@]}"
  exit $?
fi
exec "${program[@]}"
