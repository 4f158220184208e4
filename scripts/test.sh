#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# With --sanitize: the same suite built with AddressSanitizer and UBSan in
# ./build-asan (or $BUILD_DIR), stopping at the first error; run it before
# you stop. That build needs about 37 to 42 GB of disk (each test program
# weighs 90 to 200 MB): with less free on its filesystem the script stops
# at once and says so.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR="${BUILD_DIR:-$root/build-asan}"
  # What the build already holds counts as room it has.
  need_gb=42
  mkdir -p "$BUILD_DIR"
  free_kb=$(df -Pk "$BUILD_DIR" | awk 'NR == 2 { print $4 }')
  held_kb=$(du -sk "$BUILD_DIR" | cut -f1)
  if [ $(( free_kb + held_kb )) -lt $(( need_gb * 1024 * 1024 )) ]; then
    echo "test: --sanitize needs about $need_gb GB of disk for $BUILD_DIR;" \
      "its filesystem has $(( free_kb / 1024 / 1024 )) GB free and the build holds" \
      "$(( held_kb / 1024 / 1024 )) GB: free some space or give another BUILD_DIR" >&2
    exit 1
  fi
  echo "test: the sanitized build in $BUILD_DIR takes about 37 to $need_gb GB of disk"
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    generator=()
    if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
    cmake -S "$root" -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS="$sanitize" \
      -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
  fi
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
fi
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
build="${BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
# The tests talk to their peers on 127.0.0.1 only; a network namespace with
# just loopback makes sure of it (a test that reaches for a real interface
# fails instead of sending). Without one they keep the status group on
# loopback themselves.
source "$root/scripts/loopback.sh"
suite=(ctest --test-dir "$build" --output-on-failure)
# Nearly every test waits on time-outs and on its peers most of the time, so
# eight run at once per core, at most 32 (each holds its own memory); the few
# that keep a core busy (label "busy", tests/CMakeLists.txt) run beside them,
# one per core. Their lines follow.
busy_log="$build/Testing/busy.log"
waiting_jobs=$(( 8 * $(nproc) ))
if [ "$waiting_jobs" -gt 32 ]; then waiting_jobs=32; fi
run_suite() {
  mkdir -p "$(dirname "$busy_log")"
  "$@" "${suite[@]}" --label-regex busy --parallel "$(nproc)" >"$busy_log" 2>&1 &
  local busy=$! rc=0
  "$@" "${suite[@]}" --label-exclude busy --parallel "$waiting_jobs" || rc=$?
  wait "$busy" || rc=$?
  cat "$busy_log"
  return "$rc"
}
if loopback_namespace_works; then
  echo "test: running the suite in a network namespace with only loopback"
  run_suite on_loopback
else
  echo "test: no network namespace here (it needs root); running the suite" \
    "on this machine's network with the status group on loopback"
  export BRISALTO_STATUS_INTERFACES=lo
  run_suite
fi
