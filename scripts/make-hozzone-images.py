#!/usr/bin/env python3
"""Writes the placeholder layout images of the door-station display (90 x 40
PNGs: one, two or three text lines, dark when off, lit when on) and their
resource file. Run from the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_png  # noqa: E402

ROOT = os.path.join("src", "ParamForm", "hozzone")
WIDTH, HEIGHT = 90, 40


def image(lines, on):
    back = (40, 40, 40, 255)
    ink = (255, 220, 80, 255) if on else (150, 150, 150, 255)
    band = HEIGHT // lines
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            inside = 1 <= x < WIDTH - 1 and 1 <= y < HEIGHT - 1
            line = (y % band) in range(band // 2 - 2, band // 2 + 2) and 12 <= x < WIDTH - 12
            row.append(ink if not inside or line else back)
        rows.append(row)
    return rows


def main():
    os.makedirs(ROOT, exist_ok=True)
    entries = []
    for lines in (1, 2, 3):
        for state in ("off", "on"):
            name = "hozzone%d%s" % (lines, state)
            write_png(os.path.join(ROOT, name + ".png"), image(lines, state == "on"))
            entries.append('        <file alias="%s">%s.png</file>' % (name, name))
    with open(os.path.join(ROOT, "hozzone.qrc"), "w") as f:
        f.write('<RCC>\n    <qresource prefix="/Images">\n%s\n    </qresource>\n</RCC>\n' % "\n".join(entries))


if __name__ == "__main__":
    main()
