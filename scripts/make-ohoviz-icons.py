#!/usr/bin/env python3
"""Writes the placeholder "add a picture" image of the LCD push-button editor
(48 x 48 PNG: a green plus on transparency) and its resource file. Run from
the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_icon_set  # noqa: E402

ROOT = os.path.join("src", "OHOVIZ", "MainWindow")
SIZE = 48


def image(kind, colour):
    def on(x, y):
        return (20 <= x < 28 and 8 <= y < 40) or (8 <= x < 40 and 20 <= y < 28)
    return [[colour + (255,) if on(x, y) else (0, 0, 0, 0) for x in range(SIZE)] for y in range(SIZE)]


write_icon_set(ROOT, "ohovizgui.qrc", [("/PrgIcons", "AddPng", "plus", (40, 150, 60))], image)
