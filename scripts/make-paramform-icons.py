#!/usr/bin/env python3
"""Writes the state images and tab icons of the parameter dialogs (16 x 16
PNGs of scripts/pictograms.py: question mark while no state is known, warning
triangle, clear cross, the master dialog's tabs) and their resource file. Run
from the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictograms import write_set  # noqa: E402

ROOT = os.path.join("src", "ParamForm")
SIZE = 16

ICONS = [("/Icons", "InterroAway", SIZE),
         ("/PrgIcons", "WarningIco", SIZE),
         ("/PrgIcons", "Clear", SIZE),
         ("/Icons", "EditCle", SIZE),
         ("/PrgIcons", "StethoIco", SIZE),
         ("/PrgIcons", "Db9Ico", SIZE),
         ("/PrgIcons", "Rj45BasicIco", SIZE),
         ("/Icons", "HandSelected", SIZE),
         # tabs of the Ethernet master dialog
         ("/Icons", "Ohuv02KewOff", SIZE),
         ("/Icons", "Ohuv02KujOff", SIZE),
         ("/Icons", "Ohuv02WyzUp", SIZE),
         ("/Icons", "Ohuv02Out10v000", SIZE),
         ("/Icons", "Ohuv02AccessOff", SIZE),
         ("/Icons", "Ohuv02AccessOffBlack", SIZE),
         ("/PrgIcons", "VoiceIco", SIZE)]

write_set(ROOT, "paramform.qrc", ICONS)
