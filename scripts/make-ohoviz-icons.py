#!/usr/bin/env python3
"""Writes the "add a picture" image of the LCD push-button editor (48 x 48 PNG
of scripts/pictograms.py: a green plus) and its resource file. Run from the
repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictograms import write_set  # noqa: E402

write_set(os.path.join("src", "OHOVIZ", "MainWindow"), "ohovizgui.qrc", [("/PrgIcons", "AddPng", 48)])
