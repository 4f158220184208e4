#!/usr/bin/env bash
# Makes the Debian package of Brisalto, brisalto_<version>_<arch>.deb, in
# build/package (or $BUILD_DIR/package): installs what is missing, builds the
# program and what it installs, and lets CPack's DEB generator package the
# installation (its library dependencies computed by dpkg-shlibdeps).
# Install it with:  sudo apt install ./build/package/brisalto_*.deb
# BRISALTO_MASTER_CA=FILE builds in the CA that signs the installation's
# masters, as for scripts/run.sh (scripts/build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh" brisalto_installed
rm -f "$build"/package/brisalto_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake)
ls "$build"/package/brisalto_*.deb
