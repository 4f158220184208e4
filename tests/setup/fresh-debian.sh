#!/usr/bin/env bash
# scripts/setup-debian.sh as a newcomer meets it: run as root in a minimal
# Debian 12 root (debootstrap from the machine's own mirror: a one-line
# sources.list without deb-src, an empty sources.list.d, no sudo), it must
# leave everything the build, the tests, the program and the package need;
# then, in that root, on the other apt layouts it must meet, it must find or
# add the Lua source entry, and without root and sudo it must say why it
# stops. Needs root and the mirror: run it outside the loopback namespace.
#     tests/setup/fresh-debian.sh [PRISTINE_ROOT.tar.gz]
# Without the tarball (made once by .ci/run) a root is debootstrapped here.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/debian-root.sh"
fail() { echo "fresh-debian: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot, mounts)"

work="$(mktemp -d "${TMPDIR:-/tmp}/brisalto-fresh.XXXXXX")"
trap 'rm -rf "$work"' EXIT
tarball="${1:-${BRISALTO_PRISTINE_ROOT:-}}"
if [ -z "$tarball" ]; then
  tarball="$work/pristine.tar.gz"
  make_pristine_root "$tarball"
fi
root="$work/root"
unpack_root "$tarball" "$root"
run() { in_root "$root" "$@"; }
setup() { run bash /brisalto/scripts/setup-debian.sh >"$work/setup.log" 2>&1; }

echo "fresh-debian: scripts/setup-debian.sh in a fresh root"
setup || { tail -n 30 "$work/setup.log" >&2; fail "the set-up failed on a fresh root (log above)"; }
grep -q '^setup: adding .*deb-src entry.*lua5.3 source package' "$work/setup.log" ||
  fail "the set-up changed apt's sources without saying so: $(ls "$root/etc/apt/sources.list.d")"

# What each README command and the build reach for, checked in the root
# rather than read from the set-up's list.
tools=(cmake ninja g++ ccache pkg-config git lrelease moc xvfb-run xauth xwd xwininfo ip unshare pkill
  openssl python3 clang lld dpkg-shlibdeps cpack file desktop-file-validate xmllint debootstrap
  dbus-daemon gnome-keyring-daemon)
for t in "${tools[@]}"; do
  run sh -c "command -v $t || [ -x /usr/lib/qt5/bin/$t ]" >/dev/null || fail "$t is not installed"
done
run pkg-config --exists Qt5Widgets Qt5Network Qt5Sql Qt5WebSockets Qt5Svg Qt5Charts Qt5Concurrent \
  libcurl md4c md4c-html libmodbus zlib || fail "a library the build links is missing"
run python3 -c 'import pyftpdlib' || fail "the FTP test server's pyftpdlib is missing"
run sh -c 'ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a' >/dev/null 2>&1 ||
  fail "the fuzzer runtime of clang (scripts/fuzz.sh) is missing"
for lib in libdns_sd.so.1 libqsqlite.so; do
  run sh -c "ldconfig -p | grep -q $lib || ls /usr/lib/*/qt5/plugins/sqldrivers/$lib" >/dev/null 2>&1 ||
    fail "$lib, which the program loads by name, is missing"
done
for dir in /usr/share/fonts/truetype/roboto/unhinted /usr/share/icons/Adwaita /usr/share/zoneinfo/Europe \
  /var/cache/brisalto/lua5.3/lua-5.3.6/src; do
  [ -d "$root$dir" ] || fail "$dir is missing"
done
# The tree configures: every package the build looks for is found.
run cmake -S /brisalto -B /tmp/configure -G Ninja >"$work/configure.log" 2>&1 ||
  { tail -n 30 "$work/configure.log" >&2; fail "the tree does not configure in the set-up root"; }
setup && grep -q '^setup: all packages present' "$work/setup.log" || fail "a second run is not a no-op"

# The source entry on the other layouts apt's sources come in. Each row: a
# name, the files of /etc/apt (file:content, \n for new lines), and whether
# the set-up must add an entry of its own.
deb822='Types: deb\nURIs: @URI@\nSuites: @SUITE@ @SUITE@-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
read -r uri suite <<<"$(debian_mirror)"
layouts=(
  "deb822 only|sources.list.d/debian.sources:$deb822|adds"
  "one-line in sources.list.d, sources.list absent|sources.list.d/debian.list:deb @URI@ @SUITE@ main\n|adds"
  "one-line with a deb-src already|sources.list:deb @URI@ @SUITE@ main\ndeb-src @URI@ @SUITE@ main\n|keeps"
  "deb822 with deb-src already|sources.list.d/debian.sources:${deb822/Types: deb/Types: deb deb-src}|keeps"
  "one-line with options and two files|sources.list:# none\n;sources.list.d/a.list:deb [arch=amd64] @URI@ @SUITE@ main contrib\n|adds"
)
for row in "${layouts[@]}"; do
  IFS='|' read -r name files expect <<<"$row"
  rm -rf "$root/etc/apt/sources.list" "$root"/etc/apt/sources.list.d/* "$root/var/cache/brisalto"
  IFS=';' read -r -a entries <<<"$files"
  for e in "${entries[@]}"; do
    content="${e#*:}"
    content="${content//@URI@/$uri}"
    printf '%b' "${content//@SUITE@/$suite}" >"$root/etc/apt/${e%%:*}"
  done
  before="$(ls "$root/etc/apt/sources.list.d")"
  setup || { tail -n 20 "$work/setup.log" >&2; fail "$name: the set-up failed (log above)"; }
  [ -f "$root/var/cache/brisalto/lua5.3/lua-5.3.6/src/lua.h" ] || fail "$name: no Lua sources"
  added="$(comm -13 <(printf '%s\n' "$before") <(ls "$root/etc/apt/sources.list.d"))"
  case "$expect" in
    adds) [ -n "$added" ] && grep -q '^setup: adding' "$work/setup.log" || fail "$name: no source entry was added" ;;
    keeps) [ -z "$added" ] || fail "$name: $added was added beside the deb-src entry there" ;;
  esac
  echo "fresh-debian: $name: ${added:-no entry added}"
done

# Without root and without sudo the set-up stops and says what needs root.
rm -rf "$root/var/cache/brisalto"
run useradd -m newcomer
if run setpriv --reuid=newcomer --regid=newcomer --init-groups env HOME=/home/newcomer \
  bash /brisalto/scripts/setup-debian.sh >"$work/setup.log" 2>&1; then
  fail "the set-up succeeded without root"
fi
grep -q 'needs root, and sudo is not installed' "$work/setup.log" || { cat "$work/setup.log" >&2; fail "no reason given without root"; }
echo "fresh-debian: the set-up leaves a fresh Debian 12 ready to build, test, run and package Brisalto"
