#!/usr/bin/env bash
# Makes the Debian package and checks it as an installer meets it: unpacked
# into a root of its own, the program starts offscreen on the demo from
# there, opens it and finds the files it was installed with, reading nothing
# of the source or build tree; the desktop entry, the file type and the
# package's dependencies are what desktops and apt expect.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
source "$root/scripts/loopback.sh"
fail() { echo "package: $*" >&2; exit 1; }

bash "$root/scripts/package.sh"
deb="$(ls "$build"/package/brisalto_*.deb | head -n 1)"
work="$(mktemp -d)"
program="$work/root/usr/bin/brisalto"
# The program runs inside the namespace's shell: it is stopped by its path.
stop_program() { pkill -f -- "$program" 2>/dev/null || true; wait 2>/dev/null || true; }
trap 'stop_program; rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"

# The dependencies are those dpkg-shlibdeps found, with what is loaded by name.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libc6 libqt5core5a libqt5widgets5 libqt5network5 libqt5sql5 libcurl4 libqt5sql5-sqlite adwaita-icon-theme; do
  grep -q -E "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

for f in usr/bin/brisalto usr/bin/brisalto-luarunner usr/share/applications/brisalto.desktop usr/share/mime/packages/brisalto.xml \
  usr/share/icons/hicolor/48x48/apps/brisalto.png usr/share/icons/hicolor/scalable/apps/brisalto.svg \
  usr/share/brisalto/translations/brisalto_en.qm usr/share/brisalto/font usr/share/brisalto/Img \
  "usr/share/brisalto/Ir database" usr/share/brisalto/vnc/vnc.ini usr/share/brisalto/docs/doclist.ini \
  usr/share/brisalto/readme.md; do
  [ -e "$work/root/$f" ] || fail "the package lacks /$f"
done
if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v -E '^\./usr(/|$)'; then
  fail "files outside /usr"
fi

desktop-file-validate "$work/root/usr/share/applications/brisalto.desktop" || fail "desktop entry refused"
xmllint --noout "$work/root/usr/share/mime/packages/brisalto.xml" || fail "file type refused"
grep -q '^Exec=brisalto %f$' "$work/root/usr/share/applications/brisalto.desktop" || fail "the entry opens no file"

# The unpacked program on a copy of the demo, with a home of its own, no port
# search, no display and no network but loopback.
home="$work/home"
mkdir -p "$home/Documents/Orvanta2/cfg" "$home/run"
chmod 700 "$home/run"
printf '[communication]\nsearchFlags=0\n' >"$home/Documents/Orvanta2/cfg/dozevez.ini"
cp "$root/examples/demo.oif" "$work/demo.oif"
log="$work/brisalto.log"
isolate=()
if loopback_namespace_works --user; then isolate=(on_loopback --user); fi
"${isolate[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=Etc/UTC BRISALTO_STATUS_INTERFACES=lo \
  "$program" "$work/demo.oif" >"$log" 2>&1 &
shell=$!
opened=""
for _ in $(seq 1 120); do
  if grep -q 'Tables read. Loading : "demo"' "$log"; then opened=yes; break; fi
  kill -0 "$shell" 2>/dev/null || break
  sleep 0.5
done
stop_program
[ -n "$opened" ] || { cat "$log" >&2; fail "the program did not open the demo"; }

data="$work/root/usr/share/brisalto"
grep -q -F "copy $data/Img into" "$log" || fail "the system images were not found in $data"
grep -q -F "copy $data/Ir database into" "$log" || fail "the IR code database was not found in $data"
# "not found" lines of the images database's first filling are its own
# bookkeeping; any other one is a file the installation lacks.
if grep -E 'not found|Error with path|Unable to create|No change log' "$log" | grep -v 'in database not found'; then
  fail "the program missed installed files (lines above)"
fi
if grep -F -e "$root" -e "$build" "$log"; then
  fail "the program read from the source or build tree (lines above)"
fi
echo "package: $(basename "$deb") installs, opens the demo and finds its files"
