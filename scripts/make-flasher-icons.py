#!/usr/bin/env python3
"""Writes the icons of the system status window that no other resource file
supplies (16 x 16 PNGs of scripts/pictograms.py): the "Virtual" and "New"
groups of the diagnostic tree and the module types of scanned modules without
an icon elsewhere, with their resource file. Run from the repository root; the
outputs are committed:
    python3 scripts/make-flasher-icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictograms import write_set  # noqa: E402

ROOT = os.path.join("src", "ToolsForms", "flasher")
SIZE = 16

ICONS = [("/PrgIcons", "VirtualIco", SIZE),
         ("/PrgIcons", "NewIco", SIZE),
         ("/Icons", "Zul1IcoOff", SIZE),
         ("/Icons", "Zul2IcoOff", SIZE),
         ("/Icons", "Zul4IcoOff", SIZE),
         ("/Icons", "GsmIn", SIZE),
         ("/Icons", "Zw02Ico", SIZE),
         ("/Icons", "Ohuv03", SIZE),
         ("/Icons", "Ohuv04", SIZE)]

write_set(ROOT, "flasher.qrc", ICONS)
