#!/usr/bin/env python3
"""Writes the indicator images of the shared widgets (16 x 16 PNGs of
scripts/pictograms.py: red cross, green tick, question mark, each also in
grey for a disabled state) and their resource file. Run from the repository
root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictograms import write_set  # noqa: E402

NAMES = ["NoXRed", "YesVGreen", "InterroAwayFat"]
ICONS = [("/Icons", name + suffix, 16) for name in NAMES for suffix in ("", "Gray")]

write_set(os.path.join("src", "Utils", "Widgets"), "utilswidgets.qrc", ICONS)
