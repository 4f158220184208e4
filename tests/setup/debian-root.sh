# shellcheck shell=bash
# Sourced by the checks that need a fresh, minimal Debian 12 root (the set-up
# and the package checks). Needs root, debootstrap and the network to the
# machine's own Debian mirror.
#
#   debian_mirror                 the address and suite apt takes Debian from
#   make_pristine_root TARBALL    debootstraps a minimal root into TARBALL
#   unpack_root TARBALL DIR       a fresh root in DIR from TARBALL
#   in_root [--loopback] DIR CMD ARGS...
#                                 CMD chrooted into DIR, with /proc, /sys,
#                                 /dev and the project (read-only, at
#                                 /brisalto) mounted in a mount namespace of
#                                 its own, so that every mount ends with CMD;
#                                 with --loopback also in a network namespace
#                                 with only lo

# "<address> <suite>" of the archive apt takes base-files from, read from
# apt's own view of its sources, so no address is written here.
debian_mirror() {
  apt-cache madison base-files 2>/dev/null |
    awk -F' [|] ' '$3 ~ /\/main .* Packages$/ { split($3, f, " "); sub(/\/.*/, "", f[2]); print f[1], f[2]; exit }'
}

make_pristine_root() {
  local tarball="$1" uri suite dir
  read -r uri suite <<<"$(debian_mirror)" || true
  if [ -z "${uri:-}" ] || [ -z "${suite:-}" ]; then
    echo "root: apt knows no archive that offers base-files (run apt-get update)" >&2
    return 1
  fi
  dir="$(mktemp -d "${TMPDIR:-/tmp}/brisalto-root.XXXXXX")"
  # The root's own directory is the "/" of its users: readable by all.
  chmod 755 "$dir"
  echo "root: debootstrap --variant=minbase $suite from $uri"
  if ! debootstrap --variant=minbase "$suite" "$dir" "$uri" >"$dir.log" 2>&1; then
    tail -n 20 "$dir.log" >&2
    echo "root: debootstrap failed (log above)" >&2
    rm -rf "$dir" "$dir.log"
    return 1
  fi
  rm -f "$dir.log"
  tar -C "$dir" -czf "$tarball" . && rm -rf "$dir"
}

unpack_root() {
  mkdir -p "$2" && tar -C "$2" -xzf "$1" && chmod 755 "$2"
}

brisalto_project="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

in_root() {
  local net=()
  if [ "$1" = "--loopback" ]; then net=(--net); shift; fi
  local dir="$1"
  shift
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
  mkdir -p "$dir/brisalto"
  unshare --mount --propagation private "${net[@]}" -- bash -euc '
    dir="$1"; project="$2"; shift 2
    ip link set lo up 2>/dev/null || true
    mount -t proc proc "$dir/proc"
    mount -t sysfs sysfs "$dir/sys"
    mount --rbind /dev "$dir/dev"
    mount --bind "$project" "$dir/brisalto"
    mount -o remount,bind,ro "$dir/brisalto"
    exec chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
  ' in_root "$dir" "$brisalto_project" "$@"
}
