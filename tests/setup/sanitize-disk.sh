#!/usr/bin/env bash
# scripts/test.sh --sanitize stops at once, saying how much disk it needs,
# when the build directory's filesystem is short of it: here a small tmpfs
# mounted in a mount namespace of the test's own (root only).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fail() { echo "sanitize-disk: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
  echo "sanitize-disk: needs root and mount namespaces"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/small"
rc=0
unshare -m sh -c 'mount -t tmpfs -o size=16m tmpfs "$1" &&
  BUILD_DIR="$1/asan" timeout 120 bash "$2/scripts/test.sh" --sanitize >"$3/out" 2>"$3/err"' \
  sh "$work/small" "$root" "$work" || rc=$?
[ "$rc" -eq 1 ] || { cat "$work/out" "$work/err" >&2; fail "exit status $rc, not 1"; }
grep -q -E "needs about [0-9]+ GB of disk for $work/small/asan" "$work/err" ||
  { cat "$work/err" >&2; fail "no word of the disk it needs"; }
# Stopped at once: no set-up, no configuration, no build.
[ ! -s "$work/out" ] || { cat "$work/out" >&2; fail "it went on before stopping"; }
echo "sanitize-disk: a short filesystem stops the sanitized run at once"
