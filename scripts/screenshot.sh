#!/usr/bin/env bash
# Starts Brisalto under a virtual X server on an installation file and writes
# a picture of the main window once it has drawn:
#     scripts/screenshot.sh FILE.oif OUT.png
# The program runs with a home of its own, so no settings of the user are
# read or changed, and in a network namespace with only loopback when one
# can be made (otherwise with no port search and the status group on
# loopback), so it sends nothing to the local network. BUILD_DIR names the
# build tree (default ./build).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 FILE.oif OUT.png" >&2
  exit 2
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/loopback.sh"
build="${BUILD_DIR:-$root/build}"
file="$(realpath "$1")"
out="$(realpath -m "$2")"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents/Orvanta2/cfg"
# No port search and no update check at start.
printf '[communication]\nsearchFlags=0\n' > "$home/Documents/Orvanta2/cfg/dozevez.ini"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
export BRISALTO_STATUS_INTERFACES=lo
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
isolate=()
if loopback_namespace_works --user; then isolate=(on_loopback --user); fi
"${isolate[@]}" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" "$2" >"$4/brisalto.log" 2>&1 &
  pid=$!
  # Start-up holds the splash at least 1.2 s; give the window time to draw.
  for _ in $(seq 1 40); do
    sleep 0.5
    if xwininfo -root -tree 2>/dev/null | grep -q "1225x\|\.oif"; then break; fi
  done
  sleep 2
  python3 "$5/scripts/xgrab.py" "$3"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
' _ "$build/src/brisalto" "$file" "$out" "$home" "$root"
echo "$out"
