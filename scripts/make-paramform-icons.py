#!/usr/bin/env python3
"""Writes the placeholder state images of the parameter dialogs (16 x 16 PNGs:
question mark while no state is known, warning triangle, clear cross) and
their resource file. Run from the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_icon_set  # noqa: E402

ROOT = os.path.join("src", "ParamForm")
SIZE = 16


def marks(kind):
    if kind == "question":
        m = {(x, 3) for x in range(5, 11)}
        return m | {(11, 4), (11, 5), (10, 6), (9, 7), (8, 8), (8, 9), (8, 12)}
    if kind == "warning":
        m = set()
        for y in range(2, 14):
            half = (y - 2) // 2
            m |= {(8 - half, y), (8 + half, y)}
        return m | {(x, 13) for x in range(2, 15)} | {(8, 6), (8, 7), (8, 8), (8, 11)}
    if kind == "pen":
        return {(12 - i, 3 + i) for i in range(10)} | {(13 - i, 4 + i) for i in range(10)}
    if kind == "hand":
        return {(x, y) for x in range(4, 12) for y in range(8, 14)} | {(x, y) for x in (4, 6, 8, 10) for y in range(3, 8)}
    if kind == "ring":
        return {(x, y) for x in range(16) for y in range(16) if 20 <= (x - 8) ** 2 + (y - 8) ** 2 <= 30}
    return {(i, i) for i in range(3, 13)} | {(i, 15 - i) for i in range(3, 13)}


def image(kind, colour):
    points = marks(kind)
    return [[colour + (255,) if any(abs(x - mx) + abs(y - my) <= 1 for mx, my in points) else (0, 0, 0, 0)
             for x in range(SIZE)] for y in range(SIZE)]


ICONS = [("/Icons", "InterroAway", "question", (230, 140, 20)),
         ("/PrgIcons", "WarningIco", "warning", (230, 180, 0)),
         ("/PrgIcons", "Clear", "cross", (90, 90, 90)),
         ("/Icons", "EditCle", "pen", (40, 90, 200)),
         ("/PrgIcons", "StethoIco", "ring", (40, 140, 140)),
         ("/PrgIcons", "Db9Ico", "ring", (120, 120, 40)),
         ("/PrgIcons", "Rj45BasicIco", "ring", (40, 120, 40)),
         ("/Icons", "HandSelected", "hand", (200, 60, 60)),
         # tabs of the Ethernet master dialog
         ("/Icons", "Ohuv02KewOff", "ring", (90, 90, 160)),
         ("/Icons", "Ohuv02KujOff", "ring", (160, 90, 40)),
         ("/Icons", "Ohuv02WyzUp", "ring", (40, 90, 160)),
         ("/Icons", "Ohuv02Out10v000", "ring", (160, 160, 40)),
         ("/Icons", "Ohuv02AccessOff", "ring", (40, 160, 90)),
         ("/Icons", "Ohuv02AccessOffBlack", "ring", (20, 20, 20)),
         ("/PrgIcons", "VoiceIco", "ring", (160, 40, 160))]

write_icon_set(ROOT, "paramform.qrc", ICONS, image)
