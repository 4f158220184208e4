#!/usr/bin/env python3
"""Writes the placeholder icons of the touch-screen layout dialogs (16 x 16
PNGs: floor, room, rename pen) and the 80 x 80 picture shown for an object
without image, with their resource file. Run from the repository root; the
outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_icon_set  # noqa: E402

ROOT = os.path.join("src", "ToolsForms")


def marks(kind, size):
    if kind == "floor":
        return {(x, y) for x in range(2, 14) for y in (4, 8, 12)} | {(x, y) for x in (2, 13) for y in range(4, 13)}
    if kind == "room":
        return {(x, y) for x in range(3, 13) for y in (3, 12)} | {(x, y) for x in (3, 12) for y in range(3, 13)}
    if kind == "pen":
        return {(12 - i, 3 + i) for i in range(10)} | {(13 - i, 4 + i) for i in range(10)}
    # no image: a framed square with a cross
    edge = size - 1
    frame = {(x, y) for x in range(size) for y in range(size) if x in (0, edge) or y in (0, edge)}
    return frame | {(i, i) for i in range(size)} | {(i, edge - i) for i in range(size)}


def image(kind, colour):
    size = 80 if kind == "none" else 16
    points = marks(kind, size)
    return [[colour + (255,) if (x, y) in points else (0, 0, 0, 0) for x in range(size)] for y in range(size)]


ICONS = [("/Icons", "EtageIco", "floor", (120, 80, 40)),
         ("/Icons", "PieceIco", "room", (40, 110, 160)),
         ("/Icons", "RenamePen", "pen", (40, 90, 200)),
         ("/Images", "defaultImg", "none", (150, 150, 150))]

write_icon_set(ROOT, "layoutforms.qrc", ICONS, image)
