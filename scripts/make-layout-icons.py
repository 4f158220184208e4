#!/usr/bin/env python3
"""Writes the icons of the touch-screen layout dialogs (16 x 16 PNGs of
scripts/pictograms.py: floor, room, rename pen) and the 80 x 80 picture shown
for an object without image, with their resource file. Run from the
repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictograms import write_set  # noqa: E402

ROOT = os.path.join("src", "ToolsForms")

ICONS = [("/Icons", "EtageIco", 16),
         ("/Icons", "PieceIco", 16),
         ("/Icons", "RenamePen", 16),
         ("/Images", "defaultImg", 80)]

write_set(ROOT, "layoutforms.qrc", ICONS)
