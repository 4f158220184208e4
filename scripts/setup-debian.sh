#!/usr/bin/env bash
# Installs everything Brisalto needs to build, run, test and package on
# Debian 12, then fetches the Lua 5.3 sources the build compiles.
# Run it as root or as a user with sudo (it calls sudo for apt-get only
# when not root). Packages already present are skipped, so a
# second run costs only the dpkg query.
set -euo pipefail

# What the build, the tests, the program, the package and the scripts of
# the README use: the tools are here too (git for the revision the build
# names, openssl for the masters' CA the build reads and the tests' certificates,
# file for CPack's DEB generator, iproute2 for the loopback namespace,
# x11-utils for the screenshot's wait, procps and debootstrap for the
# package and set-up checks). qtkeychain-qt5-dev is the desktop's secret
# store (Secret Service, KWallet) in which the program keeps the custom
# ports' passwords; the test of that store starts a session bus
# (dbus-daemon) and a keyring daemon (gnome-keyring) of its own.
packages=(
  cmake g++ make ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools libqt5websockets5-dev libqt5svg5-dev
  libqt5charts5-dev libqt5sql5-sqlite qttools5-dev-tools
  libcurl4-openssl-dev libmd4c-dev libmd4c-html0-dev
  tzdata xvfb xauth x11-apps x11-utils
  openssl libavahi-compat-libdnssd1 iproute2 procps
  zlib1g-dev python3 python3-pyftpdlib
  clang libclang-rt-14-dev lld
  libmodbus-dev
  qtkeychain-qt5-dev dbus-daemon gnome-keyring
  fonts-roboto-unhinted
  dpkg-dev file desktop-file-utils libxml2-utils adwaita-icon-theme
  debootstrap
)

fail() {
  echo "setup: $*" >&2
  exit 1
}
# Any other command that fails, in a function too (-E), is named, so that no
# failure is silent.
set -E
trap 'echo "setup: failed (status $?): $BASH_COMMAND" >&2' ERR

# As root apt-get runs directly (a fresh Debian has no sudo); otherwise
# through sudo, when there is one. $1 says what needs root.
SUDO=()
need_root() {
  if [ "$(id -u)" -eq 0 ]; then return 0; fi
  if ! command -v sudo >/dev/null 2>&1; then
    fail "$1 needs root, and sudo is not installed;" \
      "run this script as root (su -c 'bash scripts/setup-debian.sh')"
  fi
  SUDO=(sudo DEBIAN_FRONTEND=noninteractive)
}
as_root() { "${SUDO[@]}" "$@"; }
apt_get() {
  DEBIAN_FRONTEND=noninteractive as_root apt-get "$@" || fail "apt-get $* failed"
}

# Device scripts run in a 32-bit Lua (LUA_32BITS), which Debian does not ship
# as a library: the build compiles Debian's lua5.3 source package itself
# (cmake/BrisaltoLua.cmake). Its sources are kept outside the work tree, in
# $BRISALTO_CACHE_DIR (default /var/cache/brisalto), and fetched once.
# The archive this machine's apt already takes lua5.3 from gets a source
# entry of its own: the same address, suite, component and key as that
# entry, turned from "deb" into "deb-src". No address is written here.
lua_origin() {
  apt-cache madison lua5.3 2>/dev/null | awk -F' [|] ' '$3 ~ / Packages$/ { print $3; exit }' || true
}

# The deb822 stanza of files "$@" whose types hold "deb" and whose URIs hold
# $1, as a source stanza for suite $2 and component $3.
deb822_source_stanza() {
  local uri="$1" suite="$2" comp="$3"
  shift 3
  [ $# -gt 0 ] || return 0
  awk -v uri="$uri" -v suite="$suite" -v comp="$comp" '
    function flush() {
      if (!done && types ~ /(^| )deb( |$)/ && uris ~ ("(^| )" uri "/?( |$)")) {
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s\n", uri, suite, comp, signed
        done = 1
      }
      types = ""; uris = ""; signed = ""
    }
    /^[[:space:]]*$/ { flush(); next }
    /^Types:/ { types = substr($0, 8) }
    /^URIs:/ { uris = substr($0, 7) }
    /^Signed-By:/ { signed = $0 }
    END { flush() }' "$@"
}

# The first one-line "deb" entry of files "$@" for address $1 and suite $2,
# as a "deb-src" line for component $3.
one_line_source_entry() {
  local uri="$1" suite="$2" comp="$3"
  shift 3
  [ $# -gt 0 ] || return 0
  cat -- "$@" | grep -E "^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?${uri}/?[[:space:]]+${suite}[[:space:]]" |
    head -n 1 | sed -E "s/^deb([[:space:]])/deb-src\1/; s/([[:space:]]${suite}[[:space:]]).*/\1${comp}/" || true
}

add_lua_source_entry() {
  local origin
  origin="$(lua_origin)"
  if [ -z "$origin" ]; then
    apt_get update
    origin="$(lua_origin)"
  fi
  # "<address> <suite>/<component> <architecture> Packages"
  local uri suite component entry target
  read -r uri suite _ <<<"$origin" || true
  component="${suite#*/}"
  suite="${suite%%/*}"
  if [ -z "$uri" ] || [ "$component" = "$suite" ]; then
    fail "no archive in apt's sources offers lua5.3; add a deb-src entry for it by hand"
  fi
  local stanzas=() lines=()
  shopt -s nullglob
  stanzas=(/etc/apt/sources.list.d/*.sources)
  lines=(/etc/apt/sources.list.d/*.list)
  shopt -u nullglob
  [ -f /etc/apt/sources.list ] && lines=(/etc/apt/sources.list "${lines[@]}")
  entry="$(deb822_source_stanza "$uri" "$suite" "$component" "${stanzas[@]}")"
  target=/etc/apt/sources.list.d/brisalto-src.sources
  if [ -z "$entry" ]; then
    entry="$(one_line_source_entry "$uri" "$suite" "$component" "${lines[@]}")"
    target=/etc/apt/sources.list.d/brisalto-src.list
  fi
  [ -n "$entry" ] || fail "the entry of $uri $suite was not found in apt's sources; add a deb-src entry for lua5.3 by hand"
  echo "setup: adding $target (a deb-src entry for $uri $suite $component)," \
    "as the build compiles Lua 5.3 from Debian's lua5.3 source package"
  printf '%s\n' "$entry" | sed '/^$/d' | as_root tee "$target" >/dev/null
  apt_get update
}

fetch_lua_sources() {
  local cache="${BRISALTO_CACHE_DIR:-/var/cache/brisalto}/lua5.3"
  if [ -f "$cache/lua-5.3.6/src/lua.h" ]; then
    return 0
  fi
  need_root "fetching the lua5.3 sources into $cache"
  if ! apt-get source --print-uris lua5.3 >/dev/null 2>&1; then
    # A source entry apt has not read yet needs only an update.
    if grep -qs -E '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
      apt_get update
    fi
    apt-get source --print-uris lua5.3 >/dev/null 2>&1 || add_lua_source_entry
  fi
  echo "setup: fetching the lua5.3 source package into $cache"
  as_root mkdir -p "$cache"
  (cd "$cache" && as_root apt-get source --download-only lua5.3) ||
    fail "apt-get source lua5.3 could not fetch the Lua sources"
  local tarballs=()
  shopt -s nullglob
  tarballs=("$cache"/lua5.3_*.orig.tar.*)
  shopt -u nullglob
  [ ${#tarballs[@]} -gt 0 ] || fail "apt-get source lua5.3 left no lua5.3_*.orig.tar.* in $cache"
  as_root tar -xf "${tarballs[0]}" -C "$cache"
  [ -f "$cache/lua-5.3.6/src/lua.h" ] || fail "${tarballs[0]} holds no lua-5.3.6/src/lua.h"
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  need_root "installing ${missing[*]}"
  echo "setup: installing ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi
fetch_lua_sources
