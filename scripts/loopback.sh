# shellcheck shell=bash
# Sourced by the scripts that start the program or its tests. Nothing they
# start may reach the local network: the program searches it for masters and
# joins the status multicast group on every interface.
#
#   on_loopback [--user] CMD ARGS...
# runs CMD in a network namespace of its own with only `lo`, up. As root
# with `unshare --net`; with --user also as another user, through a user
# namespace when the kernel allows it. Returns CMD's exit status, or 125 with
# a message when no namespace can be made.

loopback_namespace_works() {
  command -v unshare >/dev/null 2>&1 && command -v ip >/dev/null 2>&1 || return 1
  if [ "$(id -u)" -eq 0 ]; then
    unshare --net true 2>/dev/null
  else
    [ "${1:-}" = "--user" ] && unshare --net --map-root-user true 2>/dev/null
  fi
}

on_loopback() {
  local user=""
  if [ "${1:-}" = "--user" ]; then user="--user"; shift; fi
  if ! loopback_namespace_works $user; then
    echo "loopback: no network namespace can be made here (it needs root and" \
      "the unshare and ip tools${user:+, or user namespaces})" >&2
    return 125
  fi
  local map=()
  if [ "$(id -u)" -ne 0 ]; then map=(--map-root-user); fi
  unshare --net "${map[@]}" -- bash -c 'ip link set lo up && exec "$@"' on_loopback "$@"
}
