#!/bin/sh
# Runs a test in a mount namespace of its own, where / is a mount point (the
# network namespace tool and QStorageInfo need one; in a plain chroot it is
# not) and /run/netns is a private tmpfs, so the namespaces a test names and
# their bind mounts go when it ends and nothing is left on the machine.
# Where no mount namespace can be made (not root) the test runs as it is.
#     ownmounts.sh TEST ARGS...
set -eu
if [ -z "${BRISALTO_OWN_MOUNTS:-}" ]; then
  if ! unshare --mount --propagation unchanged true 2>/dev/null; then
    exec "$@"
  fi
  BRISALTO_OWN_MOUNTS="$PWD" exec unshare --mount --propagation unchanged -- sh "$0" "$@"
fi
if ! mountpoint -q /; then
  # A chroot: / bound onto itself, and the root moved onto that mount.
  mount --rbind / /
  exec chroot /.. sh "$0" "$@"
fi
cd "$BRISALTO_OWN_MOUNTS"
unset BRISALTO_OWN_MOUNTS
mount --make-rprivate /
mkdir -p /run/netns
mount -t tmpfs -o mode=755 netns /run/netns
exec "$@"
