#!/usr/bin/env python3
"""Writes the placeholder built-in wallpapers of the OKVO05 touch screen
(550 x 480 PNGs, the size the screen takes) and their resource file. Each is a
flat colour with a frame, so every file decodes to different pixels and stays
tiny. Run from the repository root; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from placeholder_png import write_png  # noqa: E402

ROOT = os.path.join("src", "ParamForm")
FOLDER = os.path.join("wallpaper", "okvo05")
WIDTH, HEIGHT = 550, 480
NAMES = ["abstract1", "abstract2", "abstract3", "animaux3", "brisalto", "color-alizarin", "color-amethyst",
         "color-asbestos", "color-belizehole", "color-carrot", "color-concrete", "color-emerald", "color-greensea",
         "color-midnightblue", "color-nephritis", "color-orange", "color-peterriver", "color-pimpkin",
         "color-pommegrenate", "color-silver", "color-sunflower", "color-turquoise", "color-wetasphalt",
         "color-wisteria", "espace1", "espace2", "espace3", "nature1", "nature2", "nature3", "nature4", "orvanta4",
         "orvanta5", "ville1", "ville2", "ville3"]


def colour(index):
    return ((37 * index + 20) % 256, (91 * index + 40) % 256, (151 * index + 80) % 256, 255)


def image(index):
    fill, frame = colour(index), colour(index + 100)
    inner = [frame] + [fill] * (WIDTH - 2) + [frame]
    edge = [frame] * WIDTH
    return [edge if y in (0, HEIGHT - 1) else inner for y in range(HEIGHT)]


os.makedirs(os.path.join(ROOT, FOLDER), exist_ok=True)
entries = []
for i, name in enumerate(NAMES):
    file = f"{FOLDER}/{name}.png"
    write_png(os.path.join(ROOT, file), image(i))
    entries.append(f'        <file alias="{name}">{file}</file>')

with open(os.path.join(ROOT, "okvo05wallpapers.qrc"), "w") as f:
    f.write('<RCC>\n    <qresource prefix="/Images/wallpaper/okvo05">\n' + "\n".join(entries)
            + "\n    </qresource>\n</RCC>\n")
