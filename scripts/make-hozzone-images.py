#!/usr/bin/env python3
"""Writes the layout images of the door-station display (90 x 40 PNGs: one,
two or three text lines on the dark glass, dim when off, lit when on) and
their resource file, drawn with scripts/pictogram.py. Run from the repository
root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictogram import AMBER, GREY, INK, Picture  # noqa: E402

ROOT = os.path.join("src", "ParamForm", "hozzone")
WIDTH, HEIGHT = 90, 40


def image(lines, on):
    pic = Picture(45, 20)
    pic.rect(0.5, 0.5, 44, 19, 2, fill=INK, stroke=GREY, width=1)
    band = 20.0 / lines
    for k in range(lines):
        y = band * (k + 0.5)
        # a lit line is full; an unlit one shows only where its text would go
        pic.line([(6, y), (39, y)] if on else [(6, y), (12, y)], AMBER if on else (0x6B, 0x75, 0x80), 2)
    return pic


def main():
    os.makedirs(ROOT, exist_ok=True)
    entries = []
    for lines in (1, 2, 3):
        for state in ("off", "on"):
            name = "hozzone%d%s" % (lines, state)
            image(lines, state == "on").write(os.path.join(ROOT, name + ".png"), WIDTH, HEIGHT)
            entries.append('        <file alias="%s">%s.png</file>' % (name, name))
    with open(os.path.join(ROOT, "hozzone.qrc"), "w") as f:
        f.write('<RCC>\n    <qresource prefix="/Images">\n%s\n    </qresource>\n</RCC>\n' % "\n".join(entries))


if __name__ == "__main__":
    main()
