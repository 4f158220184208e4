#!/usr/bin/env bash
# Runs one of PARTS parts of a Qt test, so that a long test runs as several
# ctest entries side by side; the parts together run every row once.
#     testpart.sh PART PARTS [--rows FUNCTION]... TEST
#     testpart.sh PART PARTS --self TEST
# PART counts from 1. A unit is a whole test function (its rows run in order
# in one process, so a row may rely on the one before, as a fault row on the
# clean run), or one row of a function named with --rows. The units are dealt
# out in turn, in the test's own order. With --self the test deals out its
# own rows (they come from what it builds first): it runs whole, told its
# part by BRISALTO_TEST_PART and BRISALTO_TEST_PARTS.
set -euo pipefail
part="$1" parts="$2"
shift 2
if [ "$1" = "--self" ]; then
  BRISALTO_TEST_PART="$part" BRISALTO_TEST_PARTS="$parts" exec "$2"
fi
declare -A by_row=()
while [ "$1" = "--rows" ]; do
  by_row["$2"]=1
  shift 2
done
test="$1"
listing="$("$test" -datatags)"
units=()
declare -A seen=()
while IFS= read -r line; do
  rest="${line#* }"           # drop the class name
  function="${rest%% *}"
  tag=""
  if [ "$rest" != "$function" ]; then tag="${rest#* }"; fi
  unit="$function"
  if [ -n "$tag" ] && [ -n "${by_row[$function]:-}" ]; then unit="$function:$tag"; fi
  if [ -z "${seen[$unit]:-}" ]; then
    seen["$unit"]=1
    units+=("$unit")
  fi
done <<<"$listing"
mine=()
for i in "${!units[@]}"; do
  if [ $(( i % parts + 1 )) -eq "$part" ]; then mine+=("${units[$i]}"); fi
done
if [ "${#mine[@]}" -eq 0 ]; then
  echo "testpart: part $part of $parts of $test has nothing to run" >&2
  exit 1
fi
exec "$test" "${mine[@]}"
