#!/usr/bin/env python3
"""Writes resources/docs/ohuv02-tz.txt, the time zones the master supports:
the identifiers of the zone.tab of time-zone release 2018g and "UTC", one per
line ended by CR LF, in ascending byte order.

The master's firmware was built on release 2018g. The list is made from the
system's zone.tab (default /usr/share/zoneinfo/zone.tab) by undoing the
changes of the later releases, then checked against the master's known area
counts, so a zone.tab that differs in some other way stops the script. Run
from the repository root; the output is committed."""
import collections
import os
import sys

SOURCE = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/zoneinfo/zone.tab"
OUTPUT = os.path.join("resources", "docs", "ohuv02-tz.txt")

# Zones added after 2018g: dropped.
ADDED_SINCE = [
    "Asia/Qostanay",           # 2018h
    "America/Ciudad_Juarez",   # 2022g
    "America/Coyhaique",       # 2025b
]
# Zones merged into others after 2018g: brought back.
REMOVED_SINCE = [
    "Australia/Currie",        # 2020b
    "America/Nipigon",         # 2022g
    "America/Rainy_River",     # 2022g
    "America/Thunder_Bay",     # 2022g
    "America/Pangnirtung",     # 2022g
    "Europe/Uzhgorod",         # 2022g
    "Europe/Zaporozhye",       # 2022g
    "America/Yellowknife",     # 2023c
    "Asia/Choibalsan",         # 2024a
]
# Zones renamed after 2018g: (name then, name now).
RENAMED_SINCE = [
    ("America/Godthab", "America/Nuuk"),        # 2020a
    ("Pacific/Enderbury", "Pacific/Kanton"),    # 2021b
    ("Europe/Kiev", "Europe/Kyiv"),             # 2022b
]
# What the master's list holds per area.
AREA_COUNTS = {
    "Africa": 52, "America": 147, "Antarctica": 11, "Arctic": 1, "Asia": 82,
    "Atlantic": 10, "Australia": 12, "Europe": 60, "Indian": 11, "Pacific": 38,
    "UTC": 1,
}
ZONE_TAB_ZONES = 424


def zone_tab_ids(path):
    ids = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            ids.append(line.rstrip("\n").split("\t")[2])
    return ids


def back_to_2018g(ids):
    zones = set(ids)
    # A change missing from the source means it is already older than it:
    # the checks below still hold the result to the master's list.
    zones -= set(ADDED_SINCE)
    zones |= set(REMOVED_SINCE)
    for old, new in RENAMED_SINCE:
        if new in zones:
            zones.discard(new)
            zones.add(old)
    return zones


def check(zones):
    if len(zones) != ZONE_TAB_ZONES:
        sys.exit("expected %d zone.tab zones, got %d" % (ZONE_TAB_ZONES, len(zones)))
    counts = collections.Counter(z.split("/")[0] for z in zones | {"UTC"})
    if dict(counts) != AREA_COUNTS:
        sys.exit("area counts differ: %s" % dict(sorted(counts.items())))


def main():
    zones = back_to_2018g(zone_tab_ids(SOURCE))
    check(zones)
    lines = sorted(z.encode("ascii") for z in zones) + [b"UTC"]
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "wb") as f:
        f.write(b"".join(line + b"\r\n" for line in lines))
    print("wrote %s: %d lines" % (OUTPUT, len(lines)))


if __name__ == "__main__":
    main()
