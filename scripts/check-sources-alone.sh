#!/usr/bin/env bash
# Compiles every source of the program, its tests and benchmarks on its own
# (-fsyntax-only), with the flags the build gives it, as the unity batches
# never do: a file that uses a type it only declares, or a name that another
# file of its batch brings in, fails here. Nothing is linked and no object
# is written; the build directory (./build-alone, or $ALONE_BUILD_DIR) only
# holds the generated headers (moc, uic) the sources include.
#
# It takes about 19 minutes on 2 cores (1220 sources), too long for every CI
# run: run it after moving includes, and before a release.
#
# Usage: scripts/check-sources-alone.sh [JOBS [PATH...]]
#   JOBS: compilers at once (default 2); PATHs (files or folders, from the
#   top of the tree): check only the sources under them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ALONE_BUILD_DIR:-$root/build-alone}"
jobs="${1:-2}"
shift || true
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1

start=$(date +%s)
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DBRISALTO_UNITY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
# the headers moc and uic make, straight from each target's autogen step:
# its build target would first build every library the target links
find "$build" -name AutogenInfo.json -print0 \
  | xargs -0 -P "$jobs" -I{} cmake -E cmake_autogen {} Release >"$build/generate.log" 2>&1 \
  || { tail -40 "$build/generate.log"; exit 1; }
echo "check-sources-alone: headers made after $(( $(date +%s) - start )) s"

python3 - "$build/compile_commands.json" "$jobs" "$root" "$@" <<'PY'
import concurrent.futures, json, os, shlex, subprocess, sys

entries, jobs, root = json.load(open(sys.argv[1])), int(sys.argv[2]), sys.argv[3]
under = [os.path.join(root, path) for path in sys.argv[4:]] or [root + "/"]

def alone(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            kept.append(arg)
    run = subprocess.run(kept + ["-fsyntax-only"], cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr

# the project's own sources; what the build generates compiles as it is made
generated = os.path.realpath(os.path.dirname(sys.argv[1])) + "/"
sources = [e for e in entries if any(os.path.realpath(e["file"]).startswith(path) for path in under)
           and not os.path.realpath(e["file"]).startswith(generated)]
failed = []
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for name, code, errors in pool.map(alone, sources):
        if code != 0:
            failed.append(name)
            print(errors, end="", file=sys.stderr)
print("check-sources-alone: %d sources, %d do not compile alone" % (len(sources), len(failed)))
for name in failed:
    print("  " + os.path.relpath(name, root))
sys.exit(1 if failed else 0)
PY
echo "check-sources-alone: $(( $(date +%s) - start )) s"
