#!/usr/bin/env bash
# The program built alone (scripts/run.sh builds only its target) finds
# beside it what it reads at its first start, as the package installs it:
# building the target copies the system images, which fill the images
# database, and the module fonts there; the configured tree holds the help
# documents, the release notes, the remote-support description and the
# folders of the IR code database and of the firmware files.
#     tests/setup/program-data.sh BUILD_DIR
set -euo pipefail
build="$1"
fail() { echo "program-data: $*" >&2; exit 1; }
[ -f "$build/build.ninja" ] || { echo "program-data: not a Ninja build, nothing to look at"; exit 77; }
commands="$(ninja -C "$build" -t commands src/brisalto)"
for data in Img font; do
  grep -q -E "copy_directory [^ ]*/resources/$data [^ ]*/src/$data( |$)" <<<"$commands" ||
    fail "building the program alone puts no $data beside it"
done
for f in docs/doclist.ini readme.md vnc/vnc.ini "Ir database" firmware; do
  [ -e "$build/src/$f" ] || fail "the build tree's program has no $f beside it"
done
echo "program-data: the program built alone has its images, fonts and documents beside it"
