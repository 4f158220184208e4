#!/usr/bin/env python3
"""Writes the placeholder indicator images of the shared widgets (16 x 16
PNGs: red cross, green tick, question mark, each also in grey) and their
resource file. Run from the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_png  # noqa: E402

OUT = os.path.join("src", "Utils", "Widgets", "icons")
SIZE = 16


def shape(kind):
    marks = set()
    for i in range(3, 13):
        if kind == "cross":
            marks |= {(i, i), (i, 15 - i)}
        elif kind == "tick":
            marks.add((i, 8 + (i - 3) // 2) if i < 7 else (i, 14 - i))
        else:  # question mark
            pass
    if kind == "question":
        for x in range(5, 11):
            marks.add((x, 3))
        marks |= {(11, 4), (11, 5), (10, 6), (9, 7), (8, 8), (8, 9), (8, 12)}
    return marks


def image(kind, colour):
    marks = shape(kind)
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            near = any(abs(x - mx) + abs(y - my) <= 1 for mx, my in marks)
            row.append(colour + (255,) if near else (0, 0, 0, 0))
        rows.append(row)
    return rows


ICONS = {
    "NoXRed": ("cross", (220, 30, 30)),
    "YesVGreen": ("tick", (30, 160, 30)),
    "InterroAwayFat": ("question", (230, 140, 20)),
}

os.makedirs(OUT, exist_ok=True)
entries = []
for name, (kind, colour) in ICONS.items():
    for suffix, c in (("", colour), ("Gray", (150, 150, 150))):
        file = f"{name.lower()}{suffix.lower()}.png"
        write_png(os.path.join(OUT, file), image(kind, c))
        entries.append(f'        <file alias="{name}{suffix}">icons/{file}</file>')

with open(os.path.join("src", "Utils", "Widgets", "utilswidgets.qrc"), "w") as f:
    f.write("<RCC>\n    <qresource prefix=\"/Icons\">\n" + "\n".join(entries) + "\n    </qresource>\n</RCC>\n")
