#!/usr/bin/env bash
# Installs what is missing, builds, and starts Brisalto. Without a display the
# program runs inside a virtual X server.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
# Without a file the example installation is opened, when it is there.
if [ $# -eq 0 ] && [ -f "$root/examples/demo.oif" ]; then
  set -- "$root/examples/demo.oif"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$build/src/brisalto" "$@"
fi
exec "$build/src/brisalto" "$@"
