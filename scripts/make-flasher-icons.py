#!/usr/bin/env python3
"""Writes the placeholder icons of the system status window that no other
resource file supplies (16 x 16 PNGs): the "Virtual" and "New" groups of the
diagnostic tree and the module types of scanned modules without an icon
elsewhere, with their resource file. The real artwork is not part of this
tree. Run from the repository root; the outputs are committed:
    python3 scripts/make-flasher-icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_icon_set  # noqa: E402

ROOT = os.path.join("src", "ToolsForms", "flasher")
SIZE = 16


def shape(kind):
    if kind == "dashed":  # a module that stands in for others
        return {(x, y) for x in range(2, 14) for y in range(2, 14)
                if (x in (2, 13) or y in (2, 13)) and (x + y) % 3 != 0}
    if kind == "star":  # newly found
        return {(8, y) for y in range(2, 15)} | {(x, 8) for x in range(2, 15)} | \
            {(4 + i, 4 + i) for i in range(9)} | {(12 - i, 4 + i) for i in range(9)}
    # a module: a filled box with a frame
    return {(x, y) for x in range(2, 14) for y in range(3, 13)}


def image(kind, colour):
    points = shape(kind)
    return [[colour + (255,) if (x, y) in points else (0, 0, 0, 0) for x in range(SIZE)] for y in range(SIZE)]


ICONS = [("/PrgIcons", "VirtualIco", "dashed", (110, 110, 180)),
         ("/PrgIcons", "NewIco", "star", (230, 160, 20)),
         ("/Icons", "Zul1IcoOff", "box", (150, 150, 150)),
         ("/Icons", "Zul2IcoOff", "box", (140, 140, 150)),
         ("/Icons", "Zul4IcoOff", "box", (130, 130, 150)),
         ("/Icons", "GsmIn", "box", (60, 130, 60)),
         ("/Icons", "Zw02Ico", "box", (60, 100, 140)),
         ("/Icons", "Ohuv03", "box", (40, 70, 140)),
         ("/Icons", "Ohuv04", "box", (30, 60, 160))]

write_icon_set(ROOT, "flasher.qrc", ICONS, image)
