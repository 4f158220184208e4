#!/usr/bin/env bash
# Every entry of the suite runs away from the session bus of the desktop
# that runs it: a test that reached it could read or change the desktop's
# secret store (the program keeps the ports' passwords there). An entry that
# sets its own ENVIRONMENT and forgets the bus is named here.
#     test-environment.sh CTEST BUILD_DIR
set -euo pipefail
ctest="$1"
build="$2"
"$ctest" --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
wanted = "DBUS_SESSION_BUS_ADDRESS=disabled:"
bad = []
for test in tests:
    env = []
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            env = prop["value"]
    if wanted not in env:
        bad.append(test["name"])
if not tests:
    sys.exit("test-environment: the suite lists no entries")
for name in bad:
    print("test-environment: %s runs without %s" % (name, wanted))
sys.exit(1 if bad else 0)
'
