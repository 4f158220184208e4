#!/usr/bin/env bash
# Installs everything Brisalto needs to build, run and test on Debian 12.
# Run it as root or as a user with sudo (it calls sudo for apt-get only
# when not root). Packages already present are skipped, so a
# second run costs only the dpkg query.
set -euo pipefail

packages=(
  cmake g++ make ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5websockets5-dev libqt5svg5-dev
  libqt5charts5-dev libqt5sql5-sqlite qttools5-dev-tools
  libcurl4-openssl-dev libmd4c-dev libmd4c-html0-dev
  tzdata xvfb xauth x11-apps
  openssl libavahi-compat-libdnssd1 iproute2
  zlib1g-dev python3 python3-pyftpdlib
  clang libclang-rt-14-dev lld
  libmodbus-dev
  fonts-roboto-unhinted
  dpkg-dev desktop-file-utils libxml2-utils adwaita-icon-theme qttranslations5-l10n
)

# As root apt-get runs directly (a fresh Debian has no sudo); otherwise
# through sudo, when there is one. $1 says what needs root.
SUDO=()
need_root() {
  if [ "$(id -u)" -eq 0 ]; then return 0; fi
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: $1 needs root, and sudo is not installed;" \
      "run this script as root (su -c 'bash scripts/setup-debian.sh')" >&2
    exit 1
  fi
  SUDO=(sudo DEBIAN_FRONTEND=noninteractive)
}

# Device scripts run in a 32-bit Lua (LUA_32BITS), which Debian does not ship
# as a library: the build compiles Debian's lua5.3 source package itself
# (cmake/BrisaltoLua.cmake). Its sources are kept outside the work tree, in
# $BRISALTO_CACHE_DIR (default /var/cache/brisalto), and fetched once.
# The archive this machine's apt already takes lua5.3 from gets a source
# entry of its own: the same address, suite, component and key as that
# entry, turned from "deb" into "deb-src". No address is written here.
add_lua_source_entry() {
  local origin
  origin="$(apt-cache madison lua5.3 2>/dev/null | awk -F' [|] ' '$3 ~ / Packages$/ { print $3; exit }')"
  if [ -z "$origin" ]; then
    "${SUDO[@]}" apt-get update
    origin="$(apt-cache madison lua5.3 2>/dev/null | awk -F' [|] ' '$3 ~ / Packages$/ { print $3; exit }')"
  fi
  # "<address> <suite>/<component> <architecture> Packages"
  local uri suite component entry
  read -r uri suite _ <<<"$origin"
  component="${suite#*/}"
  suite="${suite%%/*}"
  if [ -z "$uri" ] || [ "$component" = "$suite" ]; then
    echo "setup: no archive of this machine offers lua5.3; add a deb-src entry for it by hand" >&2
    exit 1
  fi
  # deb822 entries: the stanza that names the address, as a source stanza.
  entry="$(awk -v uri="$uri" -v suite="$suite" -v comp="$component" '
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
    END { flush() }' /etc/apt/sources.list.d/*.sources 2>/dev/null)"
  if [ -z "$entry" ]; then
    # one-line entries: the same line as "deb-src", for that suite.
    entry="$(grep -h -E "^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?${uri}/?[[:space:]]+${suite}[[:space:]]" \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | head -n 1 |
      sed -E "s/^deb([[:space:]])/deb-src\1/; s/([[:space:]]${suite}[[:space:]]).*/\1${component}/")"
    [ -n "$entry" ] || { echo "setup: the entry of $uri was not found in apt's sources" >&2; exit 1; }
    echo "setup: adding a source entry for $uri $suite $component"
    printf '%s\n' "$entry" | "${SUDO[@]}" tee /etc/apt/sources.list.d/brisalto-src.list >/dev/null
  else
    echo "setup: adding a source entry for $uri $suite $component"
    printf '%s\n' "$entry" | sed '/^$/d' | "${SUDO[@]}" tee /etc/apt/sources.list.d/brisalto-src.sources >/dev/null
  fi
  "${SUDO[@]}" apt-get update
}

fetch_lua_sources() {
  local cache="${BRISALTO_CACHE_DIR:-/var/cache/brisalto}/lua5.3"
  if [ -f "$cache/lua-5.3.6/src/lua.h" ]; then
    return 0
  fi
  need_root "fetching the lua5.3 sources into $cache"
  if ! apt-get source --print-uris lua5.3 >/dev/null 2>&1; then
    add_lua_source_entry
  fi
  echo "setup: fetching the lua5.3 sources into $cache"
  "${SUDO[@]}" mkdir -p "$cache"
  (cd "$cache" && "${SUDO[@]}" apt-get source --download-only lua5.3)
  local tarball
  tarball="$(ls "$cache"/lua5.3_*.orig.tar.* | head -n 1)"
  "${SUDO[@]}" tar -xf "$tarball" -C "$cache"
  test -f "$cache/lua-5.3.6/src/lua.h"
}
fetch_lua_sources

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

need_root "installing ${missing[*]}"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
