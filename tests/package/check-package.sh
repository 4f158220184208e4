#!/usr/bin/env bash
# Makes the Debian package from the build tree (scripts/package.sh: what the
# suite built is not built again) and checks it as an installer meets it:
# unpacked into a root of its own, the program starts offscreen on the demo
# from there, opens it and finds the files it was installed with, reading
# nothing of the source or build tree; the desktop entry, the file type and
# the package's dependencies are what desktops and apt expect. As root, the
# package is then installed with apt into a fresh minimal Debian 12 root
# (PRISTINE_ROOT.tar.gz, or $BRISALTO_PRISTINE_ROOT, or one debootstrapped
# here), where the program starts on the demo and on no file and misses no
# library and no file.
#     tests/package/check-package.sh [PRISTINE_ROOT.tar.gz]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
source "$root/scripts/loopback.sh"
fail() { echo "package: $*" >&2; exit 1; }
pristine="${1:-${BRISALTO_PRISTINE_ROOT:-}}"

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
for needed in libc6 libqt5core5a libqt5widgets5 libqt5network5 libqt5sql5 libcurl4 libqt5keychain1 libqt5sql5-sqlite libavahi-compat-libdnssd1 libqt5svg5 adwaita-icon-theme; do
  grep -q -E "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The desktop opens the help documents through xdg-utils.
recommends="$(dpkg-deb -f "$deb" Recommends)"
grep -q -E "(^|, )xdg-utils( |,|$)" <<<"$recommends" || fail "Recommends lacks xdg-utils: $recommends"
# The program reads no translations of Qt's own: nothing else is recommended.
[ "$recommends" = "xdg-utils" ] || fail "Recommends more than xdg-utils: $recommends"

for f in usr/bin/brisalto usr/bin/brisalto-luarunner usr/share/applications/brisalto.desktop usr/share/mime/packages/brisalto.xml \
  usr/share/icons/hicolor/48x48/apps/brisalto.png usr/share/icons/hicolor/scalable/apps/brisalto.svg \
  usr/share/brisalto/translations/brisalto_en.qm usr/share/brisalto/font usr/share/brisalto/Img \
  "usr/share/brisalto/Ir database" usr/share/brisalto/firmware usr/share/brisalto/vnc/vnc.ini usr/share/brisalto/docs/doclist.ini usr/share/brisalto/docs/guide-index.html \
  usr/share/brisalto/readme.md usr/share/brisalto/examples/demo.oif \
  usr/share/doc/brisalto/guide/guide-index.html usr/share/doc/brisalto/guide/help.css; do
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
cp "$work/root/usr/share/brisalto/examples/demo.oif" "$work/demo.oif"
cmp "$work/demo.oif" "$root/examples/demo.oif" || fail "the installed example is not examples/demo.oif"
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
echo "package: $(basename "$deb") unpacks, opens the demo and finds its files"

if [ "$(id -u)" -ne 0 ]; then
  echo "package: not root, so not installed into a fresh Debian root"
  exit 0
fi
source "$root/tests/setup/debian-root.sh"
if [ -z "$pristine" ]; then
  pristine="$work/pristine.tar.gz"
  make_pristine_root "$pristine"
fi
fresh="$work/fresh"
unpack_root "$pristine" "$fresh"
cp "$deb" "$fresh/tmp/"
in_root "$fresh" sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ./tmp/brisalto_*.deb' \
  >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; fail "apt install ./$(basename "$deb") failed in a fresh root"; }

# In the fresh root, on loopback only, as a user starts it: on the demo with
# the port search off (the installed example, as the README names it), then
# on no file with the search on (it loads the DNS-SD library, and starts a new
# installation), each until the main window is up and a few seconds more.
cat >"$fresh/tmp/start.sh" <<'START'
set -u
log="$1"; settings="$2"; shown="$3"; shift 3
rm -rf /root/Documents /root/.config
mkdir -p /root/Documents/Orvanta2/cfg /tmp/run
chmod 700 /tmp/run
printf '%b' "$settings" >/root/Documents/Orvanta2/cfg/dozevez.ini
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/run TZ=Etc/UTC LC_ALL=C.UTF-8 \
  timeout -s KILL 90 brisalto "$@" >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 150); do
  grep -q -F "$shown" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
sleep 4
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
grep -q -F "$shown" "$log"
START
# Each row: the run, its settings, the line that shows it is up, the file.
runs=(
  'demo|[communication]\nsearchFlags=0\n|Tables read. Loading : "demo"|/usr/share/brisalto/examples/demo.oif'
  'no file|[communication]\n|Search on interface|'
)
for row in "${runs[@]}"; do
  IFS='|' read -r name settings shown file <<<"$row"
  in_root --loopback "$fresh" bash /tmp/start.sh /tmp/brisalto.log "$settings" "$shown" $file ||
    { cat "$fresh/tmp/brisalto.log" >&2; fail "installed, the program did not start on $name"; }
  if grep -E 'Cannot load library|not found' "$fresh/tmp/brisalto.log" | grep -v 'in database not found'; then
    fail "installed, the program on $name missed a library or a file (lines above)"
  fi
done
echo "package: apt installs $(basename "$deb") into a fresh Debian 12 root, where it starts and misses nothing"
