#!/usr/bin/env python3
"""Writes the built-in wallpapers of the OKVO05 touch screen (550 x 480 PNGs,
the size the screen takes) and their resource file. Each shows what its name
says: the "color-*" ones a soft gradient of that colour, the others abstract
shapes, a starry sky, landscapes, a city, a paw print or the program's house,
drawn with scripts/pictogram.py. Run from the repository root; the outputs
are committed."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictograms  # noqa: E402
from pictogram import Picture  # noqa: E402
from pngfile import write_png  # noqa: E402

ROOT = os.path.join("src", "ParamForm")
FOLDER = os.path.join("wallpaper", "okvo05")
WIDTH, HEIGHT = 550, 480
# the canvas in grid units, of the screen's proportions
GW, GH = 55.0, 48.0

COLOURS = {
    "alizarin": 0xE74C3C, "amethyst": 0x9B59B6, "asbestos": 0x7F8C8D, "belizehole": 0x2980B9,
    "carrot": 0xE67E22, "concrete": 0x95A5A6, "emerald": 0x2ECC71, "greensea": 0x16A085,
    "midnightblue": 0x2C3E50, "nephritis": 0x27AE60, "orange": 0xF39C12, "peterriver": 0x3498DB,
    "pimpkin": 0xD35400, "pommegrenate": 0xC0392B, "silver": 0xBDC3C7, "sunflower": 0xF1C40F,
    "turquoise": 0x1ABC9C, "wetasphalt": 0x34495E, "wisteria": 0x8E44AD,
}


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def vertical(top, bottom):
    return lambda i, j: mix(top, bottom, j / float(HEIGHT - 1))


def colour_wallpaper(value):
    base = rgb(value)
    return Picture(GW, GH), vertical(mix(base, (255, 255, 255), 0.18), mix(base, (0, 0, 0), 0.22))


def abstract(seed):
    rnd = random.Random(seed)
    pic = Picture(GW, GH)
    palette = [pictograms.BLUE, pictograms.TEAL, pictograms.AMBER, pictograms.PURPLE, pictograms.ORANGE]
    for _ in range(9):
        pic.circle(rnd.uniform(0, GW), rnd.uniform(0, GH), rnd.uniform(5, 16), fill=rnd.choice(palette),
                   opacity=0.45)
    return pic, vertical((0x1C, 0x28, 0x38), (0x3A, 0x4E, 0x66))


def space(seed):
    rnd = random.Random(seed)
    pic = Picture(GW, GH)
    for _ in range(70):
        pic.circle(rnd.uniform(0, GW), rnd.uniform(0, GH), rnd.uniform(0.12, 0.35), fill=(255, 255, 255),
                   opacity=rnd.uniform(0.5, 1.0))
    x, y, r = rnd.uniform(12, 43), rnd.uniform(12, 36), rnd.uniform(5, 9)
    pic.circle(x, y, r, fill=rnd.choice([pictograms.ORANGE, pictograms.SKY, pictograms.PURPLE]))
    pic.arc(x, y, r * 1.6, 160, 20, pictograms.LIGHT, 0.8, 0.8)
    return pic, vertical((0x05, 0x08, 0x1A), (0x1B, 0x1F, 0x45))


def nature(seed):
    rnd = random.Random(seed)
    pic = Picture(GW, GH)
    pic.circle(rnd.uniform(8, 47), rnd.uniform(7, 14), 4.5, fill=pictograms.AMBER)
    greens = [(0x7F, 0xB0, 0x69), (0x4E, 0x8D, 0x4A), (0x2F, 0x6B, 0x3A)]
    for k, colour in enumerate(greens):
        base = 28 + 7 * k
        pts = [(0, GH)] + [(x, base - 4 * math.sin(x / 9.0 + seed + k)) for x in [k * GW / 20 for k in range(21)]] + [(GW, GH)]
        pic.polygon(pts, fill=colour)
    for _ in range(4):
        x = rnd.uniform(5, 50)
        y = rnd.uniform(38, 44)
        pic.line([(x, y), (x, y - 4)], (0x5B, 0x3A, 0x1E), 0.8)
        pic.circle(x, y - 5.5, 2.6, fill=(0x1F, 0x55, 0x2C))
    return pic, vertical((0x8C, 0xC8, 0xF0), (0xE6, 0xF4, 0xFB))


def city(seed):
    rnd = random.Random(seed)
    pic = Picture(GW, GH)
    x = 0.0
    while x < GW:
        w, h = rnd.uniform(4, 8), rnd.uniform(12, 30)
        pic.rect(x, GH - h, w - 0.6, h, 0, fill=(0x22, 0x2C, 0x3C))
        for wy in range(int(GH - h + 2), int(GH - 1), 3):
            for wx in (x + 1.0, x + w / 2):
                if rnd.random() < 0.45:
                    pic.rect(wx, wy, 1.2, 1.4, 0, fill=pictograms.AMBER)
        x += w
    return pic, vertical((0x23, 0x3B, 0x6E), (0xE6, 0x7E, 0x22))


def paw():
    pic = Picture(GW, GH)
    brown = (0x8D, 0x5B, 0x3A)
    pic.circle(27.5, 29, 7, fill=brown)
    for dx, dy in ((-8, -4), (-3, -10), (3, -10), (8, -4)):
        pic.circle(27.5 + dx, 29 + dy, 2.8, fill=brown)
    return pic, vertical((0xF5, 0xE6, 0xCC), (0xE0, 0xC3, 0x98))


def house_logo(tint):
    pic = Picture(GW, GH)
    pictograms.house(pictograms.Sub(pic, 15.5, 6, 1.0))
    pic.line([(8, 33), (47, 33)], pictograms.AMBER, 2)
    for x in (14, 27.5, 41):
        pic.line([(x, 33), (x, 30)], pictograms.AMBER, 1.2)
    return pic, vertical(mix(tint, (255, 255, 255), 0.3), tint)


MAKERS = {
    "abstract1": lambda: abstract(1), "abstract2": lambda: abstract(2), "abstract3": lambda: abstract(3),
    "animaux3": paw, "brisalto": lambda: house_logo((0x1F, 0x6F, 0x8B)),
    "espace1": lambda: space(1), "espace2": lambda: space(2), "espace3": lambda: space(3),
    "nature1": lambda: nature(1), "nature2": lambda: nature(2), "nature3": lambda: nature(3),
    "nature4": lambda: nature(4), "orvanta4": lambda: house_logo((0x2C, 0x3E, 0x50)),
    "orvanta5": lambda: house_logo((0x16, 0xA0, 0x85)),
    "ville1": lambda: city(1), "ville2": lambda: city(2), "ville3": lambda: city(3),
}
MAKERS.update({"color-" + name: (lambda v=value: colour_wallpaper(v)) for name, value in COLOURS.items()})
NAMES = sorted(MAKERS)

os.makedirs(os.path.join(ROOT, FOLDER), exist_ok=True)
entries = []
for name in NAMES:
    file = f"{FOLDER}/{name}.png"
    pic, background = MAKERS[name]()
    write_png(os.path.join(ROOT, file), pic.render(WIDTH, HEIGHT, background))
    entries.append(f'        <file alias="{name}">{file}</file>')

with open(os.path.join(ROOT, "okvo05wallpapers.qrc"), "w") as f:
    f.write('<RCC>\n    <qresource prefix="/Images/wallpaper/okvo05">\n' + "\n".join(entries)
            + "\n    </qresource>\n</RCC>\n")
