#!/usr/bin/env bash
# The masters' CA setting as an installer meets it: a certificate is taken as
# PEM or DER, a file that holds none (a "BEGIN CERTIFICATE" line around
# garbage, or no file at all) is refused, and the refused value is not kept:
# the next build without the setting works with the CA it had and says so.
#     tests/setup/master-ca.sh SOURCE_DIR
set -euo pipefail
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "master-ca: $*" >&2; exit 1; }
command -v openssl >/dev/null || { echo "master-ca: no openssl"; exit 77; }
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
build="$work/build"

openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Installers masters CA" \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl x509 -in "$work/ca.pem" -outform DER -out "$work/ca.der"
printf -- '-----BEGIN CERTIFICATE-----\nnot a certificate at all\n-----END CERTIFICATE-----\n' >"$work/garbage.pem"

# CMake folds its messages: they are read as one line.
configure() {
  cmake -S "$src/tests/setup/masterca" -B "$build" "${generator[@]}" -DBRISALTO_SOURCE_DIR="$src" "$@" 2>&1 |
    tr -s ' \n' '  '
  return "${PIPESTATUS[0]}"
}
cached() { sed -n 's/^BRISALTO_MASTER_CA:FILEPATH=//p' "$build/CMakeCache.txt"; }
built_in() { find "$build" -path '*masterca_certs/ca.crt' -print -quit; }

# A refused file on the very first configuration, through the build script
# as an installer runs it: the next plain build configures the tree again
# and builds it with the placeholder.
first="$work/first"
if out="$(SOURCE_DIR="$src/tests/setup/masterca" BUILD_DIR="$first" \
  BRISALTO_MASTER_CA="$work/garbage.pem" bash "$src/scripts/build.sh" 2>&1)"; then
  fail "garbage is taken on a first configuration: $out"
fi
grep -q "is refused" <<<"$(tr -s ' \n' '  ' <<<"$out")" || fail "no refusal said on a first configuration: $out"
out="$(SOURCE_DIR="$src/tests/setup/masterca" BUILD_DIR="$first" bash "$src/scripts/build.sh" 2>&1)" ||
  fail "a plain build after a refused first configuration fails: $out"
cmp -s "$(find "$first" -path '*masterca_certs/ca.crt' -print -quit)" \
  "$src/src/Lib/qttoolbox/myovftdi/certs/ca.crt" || fail "the placeholder is not built in after a refused first configuration"

# A PEM certificate is taken and built in.
out="$(configure -DBRISALTO_MASTER_CA="$work/ca.pem")" || fail "a PEM certificate is refused: $out"
grep -q "Masters' CA: $work/ca.pem (.*Installers masters CA" <<<"$out" || fail "no subject said for the CA: $out"
cmake --build "$build" >/dev/null || fail "the tree with the CA does not build"
cmp -s "$(built_in)" "$work/ca.pem" || fail "the CA built in is not the one given"

# A refused file stops that configuration, says what the build keeps, and
# leaves the setting as it was: a plain build afterwards works with that CA.
for bad in "$work/garbage.pem" "$work/missing.pem"; do
  if out="$(configure -DBRISALTO_MASTER_CA="$bad")"; then fail "$bad is taken: $out"; fi
  grep -q "The masters' CA $bad is refused" <<<"$out" || fail "no refusal said for $bad: $out"
  grep -q "keeps the masters' CA it took last, $work/ca.pem" <<<"$out" || fail "not said what is kept: $out"
  grep -q "BRISALTO_MASTER_CA= (empty)" <<<"$out" || fail "not said how to go back to the placeholder: $out"
  [ "$(cached)" = "$work/ca.pem" ] || fail "the refused $bad stays in the build tree: $(cached)"
  out="$(cmake --build "$build" 2>&1)" || fail "a plain build after refusing $bad fails: $out"
  out="$(configure)" || fail "a plain configuration after refusing $bad fails: $out"
  grep -q "Masters' CA: $work/ca.pem" <<<"$out" || fail "the plain build does not say what it kept: $out"
done

# A DER certificate is converted and built in as PEM.
out="$(configure -DBRISALTO_MASTER_CA="$work/ca.der")" || fail "a DER certificate is refused: $out"
grep -q "converted from DER" <<<"$out" || fail "the DER file is not said converted: $out"
cmake --build "$build" >/dev/null || fail "the tree with the DER CA does not build"
cmp -s "$(built_in)" "$work/ca.pem" || fail "the DER CA is not built in as its PEM form"

# An empty value goes back to the placeholder; a file refused then keeps it.
out="$(configure -DBRISALTO_MASTER_CA=)" || fail "the placeholder is refused: $out"
grep -q "the placeholder that trusts no master" <<<"$out" || fail "the placeholder is not said: $out"
if out="$(configure -DBRISALTO_MASTER_CA="$work/garbage.pem")"; then fail "garbage is taken: $out"; fi
grep -q "keeps the placeholder that trusts no master" <<<"$out" || fail "not said the placeholder is kept: $out"
[ -z "$(cached)" ] || fail "the refused file stays in the build tree: $(cached)"
cmake --build "$build" >/dev/null || fail "a plain build after refusing garbage fails"
cmp -s "$(built_in)" "$src/src/Lib/qttoolbox/myovftdi/certs/ca.crt" || fail "the placeholder is not built in"
echo "master-ca: PEM and DER taken, refused files not kept, the build goes on with the CA it had"
