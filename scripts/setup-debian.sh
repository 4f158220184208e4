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
  liblua5.3-dev lua5.3 libcurl4-openssl-dev libmd4c-dev libmd4c-html0-dev
  tzdata xvfb xauth x11-apps
  openssl libavahi-compat-libdnssd1 iproute2
  zlib1g-dev python3 python3-pyftpdlib
  clang libclang-rt-14-dev
)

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

# As root apt-get runs directly (a fresh Debian has no sudo); otherwise
# through sudo, when there is one.
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: installing them needs root, and sudo is not installed;" \
      "run this script as root (su -c 'bash scripts/setup-debian.sh')" >&2
    exit 1
  fi
  SUDO=(sudo DEBIAN_FRONTEND=noninteractive)
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
