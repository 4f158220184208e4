#!/usr/bin/env python3
"""Writes the built-in system images and the pending-state icon under resources/.

The touch screens, LCD push buttons and colour LCD push buttons get pictures
of what each slot shows (light, blind, heating, scene, fan, the screen logo;
rooms, floors and outputs for the touch screens), drawn with the pictograms of
scripts/pictograms.py, under the names, folders and sizes the images database
expects (device folders okvo0x, hoviz and jemvot; slot folders B1, B2, B4,
B2-B4, B6 and Screen; the two default LCD push-button images). The monochrome
LCD push buttons get grey levels on black.

Only the standard library is used. Run by hand, never by the build:
    python3 scripts/make-system-images.py resources
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictograms  # noqa: E402
from pictogram import Picture  # noqa: E402
from pngfile import write_png  # noqa: E402


def bmp_1bit_bytes(width, height, lit):
    """Monochrome BMP (LCD push buttons are monochrome): a frame, lit or not inside."""
    stride = ((width + 31) // 32) * 4
    pixels = bytearray()
    for y in range(height):  # bottom-up rows
        row = bytearray(stride)
        for x in range(width):
            edge = x == 0 or y == 0 or x == width - 1 or y == height - 1
            if edge or lit:
                row[x // 8] |= 0x80 >> (x % 8)
        pixels += row
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    offset = 14 + 40 + len(palette)
    file_header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 2835, 2835, 2, 2)
    return file_header + info + palette + bytes(pixels)


# (folder below Img, file name, width, height, what it shows)
TOUCH_SCREEN = [
    ("okvo0x", "0001.png", 64, 64, "house"),
    ("okvo0x", "0002.png", 64, 64, "door"),
    ("okvo0x", "0003.png", 64, 64, "stairs"),
    ("okvo0x", "0004.png", 64, 64, "bulb_on"),
    ("okvo0x", "0005.png", 64, 64, "scene"),
    ("okvo0x", "0006.png", 64, 64, "shutter"),
    ("okvo0x", "0007.png", 64, 64, "fan"),
    ("okvo0x", "0008.png", 64, 64, "house_lines"),
    ("okvo0x", "0009.png", 64, 64, "radiator"),
    ("okvo0x", "0010.png", 64, 64, "sun"),
    ("okvo0x", "0011.png", 64, 64, "relay"),
    ("okvo0x", "0012.png", 64, 64, "speaker"),
    ("okvo0x", "0127.png", 64, 64, "door_selected"),
    ("okvo0x", "0998.png", 64, 64, "star"),  # listed by no category
    ("okvo0x", "0999.png", 48, 48, "picture"),  # listed by no category
]

LCD_PUSH_BUTTON = [
    ("hoviz/B1", "hoviz_b1_light.png", 318, 238, "bulb_on"),
    ("hoviz/B2", "hoviz_b2_blind.png", 158, 238, "shutter"),
    ("hoviz/B4", "hoviz_b4_heat.png", 158, 118, "radiator"),
    ("hoviz/B2-B4", "hoviz_b24_scene.png", 158, 118, "scene"),
    ("hoviz/B6", "hoviz_b6_fan.png", 104, 118, "fan"),
    ("hoviz/Screen", "hoviz_screen_logo.png", 320, 240, "logo"),
]

COLOUR_LCD_PUSH_BUTTON = [
    ("jemvot/B1", "jemvot_b1_light.png", 318, 238, "bulb_on"),
    ("jemvot/B2-B4", "jemvot_b24_scene.png", 158, 118, "scene"),
    ("jemvot/B6", "jemvot_b6_fan.png", 104, 118, "fan"),
    ("jemvot/Screen", "jemvot_screen_logo.png", 320, 240, "logo"),
]

# Two pictures at the head of the "Various" order, so the touch-screen order
# has listed pictures to sort.
VARIOUS_HEAD = [("okvo0x", "0138.png", 64, 64, "bell"), ("okvo0x", "0137.png", 64, 64, "clock")]

# The other status icons of the image import come with the shared widgets.
ICONS = [("RenamePen.png", "RenamePen")]


def logo(p):
    pictograms.house(pictograms.Sub(p, 2, 0, 0.85))
    p.line([(1, 19.5), (23, 19.5)], pictograms.AMBER, 2)


SUBJECTS = {
    "house": pictograms.house, "door": pictograms.door, "stairs": pictograms.stairs,
    "bulb_on": lambda p: pictograms.bulb(p, True), "scene": lambda p: pictograms.scene(p, True),
    "shutter": lambda p: pictograms.shutter(p, "mid"), "fan": lambda p: pictograms.fan(p, True),
    "house_lines": lambda p: pictograms.house(p, lines=True), "radiator": lambda p: pictograms.radiator(p, True),
    "sun": pictograms.sun, "relay": lambda p: pictograms.relay(p, True), "speaker": lambda p: pictograms.speaker(p, True),
    "door_selected": lambda p: pictograms.door(p, True), "star": pictograms.star,
    "picture": pictograms.picture_frame, "bell": lambda p: pictograms.bell(p, True), "clock": pictograms.clock,
    "logo": logo,
}


def picture(subject, width, height, monochrome=False, background=None):
    """The subject centred on a canvas of the image's proportions; the
    monochrome LCD gets it as grey levels."""
    ratio = width / float(height)
    pic = Picture(24 * max(ratio, 1.0), 24 / min(ratio, 1.0))
    inner = pictograms.Sub(pic, (pic.width - 24 * 0.8) / 2, (pic.height - 24 * 0.8) / 2, 0.8)
    SUBJECTS[subject](inner)
    if monochrome:
        # lit pixels on a dark glass: outlines brightest, fills dimmer
        rows = pic.render(width, height)
        return [[(v, v, v, 255) for v in (int(a / 255.0 * (255 - 0.6 * (0.3 * r + 0.59 * g + 0.11 * b)))
                                          for r, g, b, a in row)] for row in rows]
    return pic.render(width, height, background)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(out):
    for folder, name, w, h, subject in TOUCH_SCREEN + VARIOUS_HEAD:
        write_png(os.path.join(out, "Img", folder, name), picture(subject, w, h))
    for folder, name, w, h, subject in LCD_PUSH_BUTTON:
        write_png(os.path.join(out, "Img", folder, name), picture(subject, w, h, True))
    for folder, name, w, h, subject in COLOUR_LCD_PUSH_BUTTON:
        write_png(os.path.join(out, "Img", folder, name), picture(subject, w, h, False, (0xE4, 0xEE, 0xF6)))
    write(os.path.join(out, "Img", "hoviz", "0_hoviz_default_on.bmp"), bmp_1bit_bytes(104, 118, True))
    write(os.path.join(out, "Img", "hoviz", "0_hoviz_default_off.bmp"), bmp_1bit_bytes(104, 118, False))
    for name, icon in ICONS:
        write_png(os.path.join(out, "Icons", name), pictograms.draw(icon).render(16))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
