#!/usr/bin/env bash
# Makes the placeholder CA certificate compiled into the master link
# (":/certs/ca.crt"). Only the public certificate is kept: its key is thrown
# away, so nothing can be signed with it. Installations build the program with
# the certificate of the CA that signs their masters instead, without touching
# this file: BRISALTO_MASTER_CA=FILE.pem (scripts/run.sh, test.sh, package.sh)
# or cmake -DBRISALTO_MASTER_CA=FILE.pem.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/src/Lib/qttoolbox/myovftdi/certs/ca.crt"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Orvanta2 master CA" \
  -keyout "$tmp/ca.key" -out "$out" 2>/dev/null
echo "written $out"
