#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in
# ./build-fuzz (or $FUZZ_BUILD_DIR) and runs each for SECONDS (default 20),
# as many at once as there are cores ($FUZZ_JOBS to say fewer). When there
# are more targets than that, the SECONDS are shared out so the run still
# takes about SECONDS (each target at least 5 s); FUZZ_EACH=1 gives every
# target the whole SECONDS (the long runs). Exits non-zero on any crash, leak,
# time-out or out-of-memory; the input that caused it is kept under
# build-fuzz/artifacts/<target>/.
#
# Targets: every tests/fuzz/fuzz_<name>.cpp is one target (see
# tests/fuzz/CMakeLists.txt); its committed seeds are tests/fuzz/corpus/<name>/
# and its dictionary tests/fuzz/dict/<name>.dict.
# Adding a target is adding its file; `scripts/fuzz.sh --seeds` rewrites every
# seed folder from the targets' own writers.
#
# Usage: scripts/fuzz.sh [SECONDS] | --seeds
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

mode=run
seconds=20
# builds and runs at most this many at once (default: every core)
jobs="${FUZZ_JOBS:-$(nproc)}"
case "${1:-}" in
  --seeds) mode=seeds ;;
  '') ;;
  *) seconds="$1" ;;
esac

bash "$root/scripts/setup-debian.sh"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  # -O1 as the main build; the libraries get the coverage hooks of libFuzzer,
  # the targets link its driver (tests/fuzz/CMakeLists.txt).
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
    -DBRISALTO_FUZZ=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
fi
start=$(date +%s)
cmake --build "$build" --parallel "$jobs"
echo "fuzz: build took $(( $(date +%s) - start )) s"

mapfile -t targets < <(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
each="$seconds"
if [ "${FUZZ_EACH:-0}" != 1 ] && [ "${#targets[@]}" -gt "$jobs" ]; then
  each=$(( (seconds * jobs + ${#targets[@]} - 1) / ${#targets[@]} ))
  if [ "$each" -lt 5 ]; then each=5; fi
fi

export QT_QPA_PLATFORM=offscreen
export QT_HASH_SEED=0
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

if [ "$mode" = seeds ]; then
  for t in "${targets[@]}"; do
    dir="$root/tests/fuzz/corpus/${t#fuzz_}"
    rm -rf "$dir"
    BRISALTO_FUZZ_SEEDS="$dir" "$build/tests/fuzz/$t"
    echo "fuzz: $t: $(ls "$dir" | wc -l) seeds"
  done
  exit 0
fi

# The largest single allocation a target may make, in MB: the readers of
# pictures and of compressed blobs are bounded far below the memory limit
# (a picture at its bound's 64 MiB, a blob at a few), the others by it.
malloc_limit_mb() {
  case "$1" in
    fuzz_images) echo 96 ;;
    fuzz_oifblobs) echo 16 ;;
    *) echo 2048 ;;
  esac
}

# One target: a working corpus of its own (the committed seeds stay as they
# are), its log, and the summary line of its last report.
run_target() {
  local t="$1" name="${1#fuzz_}"
  local work="$build/corpus/$name" art="$build/artifacts/$name" log="$build/logs/$t.log"
  rm -rf "$work"
  mkdir -p "$work" "$art" "$(dirname "$log")"
  cp -r "$root/tests/fuzz/corpus/$name/." "$work/" 2>/dev/null || true
  local rc=0
  # the format's keywords (tests/fuzz/dict/<name>.dict) take the fuzzer past the first checks
  local dict=()
  if [ -f "$root/tests/fuzz/dict/$name.dict" ]; then dict=(-dict="$root/tests/fuzz/dict/$name.dict"); fi
  local try
  for try in 1 2; do
    rc=0
    "$build/tests/fuzz/$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
      -malloc_limit_mb="$(malloc_limit_mb "$t")" "${dict[@]}" -print_final_stats=1 -artifact_prefix="$art/" "$work" >"$log" 2>&1 || rc=$?
    # The leak checker stops the process's threads to look at them; on a
    # busy machine that can fail, which is the checker's fault and says
    # nothing of the input: such a run is made once more.
    if [ "$rc" -eq 0 ] || ! grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then break; fi
    echo "fuzz: $t: the leak checker itself failed (no finding); running it again"
  done
  echo "$rc" >"$build/logs/$t.rc"
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo 'cov: ?')
  if [ "$rc" -eq 0 ]; then
    echo "fuzz: $t: ok, $runs runs, $cov"
  else
    echo "fuzz: $t: FAILED (exit $rc), $runs runs; log $log, input kept in $art/"
    grep -E 'ERROR|SUMMARY|fuzz check failed|runtime error' "$log" | head -5
  fi
  return "$rc"
}

start=$(date +%s)
rm -f "$build"/logs/*.rc
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_target "$t" &
done
wait
# Each target's outcome is read from the file it wrote: the shell forgets a
# finished job's status once its process number is given to a new process
# (the loop above starts one a second), and a wait for it then fails.
failed=0
for t in "${targets[@]}"; do
  if [ "$(cat "$build/logs/$t.rc" 2>/dev/null)" != 0 ]; then
    [ -f "$build/logs/$t.rc" ] || echo "fuzz: $t: ended without an outcome"
    failed=1
  fi
done
echo "fuzz: ${#targets[@]} targets, ${each} s each, $(( $(date +%s) - start )) s in all"
exit "$failed"
