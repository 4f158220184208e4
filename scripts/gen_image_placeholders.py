#!/usr/bin/env python3
"""Writes the placeholder system images and the pending-state icon under resources/.

The real artwork of the touch screens, LCD push buttons and colour LCD push
buttons is not part of this tree. These placeholders have the names, folders
and sizes the images database expects (device folders okvo0x, hoviz and
jemvot; slot folders B1, B2, B4, B2-B4, B6 and Screen; the two default LCD
push-button images), so the database, its consolidation and the tests work on
a realistic layout. Every image is a flat colour with a one-pixel frame in a
second colour, so each file decodes to different pixels and stays tiny.

Only the standard library is used. Run by hand, never by the build:
    python3 scripts/gen_image_placeholders.py resources
"""

import os
import struct
import sys
import zlib


def png_bytes(width, height, fill, frame):
    rows = []
    for y in range(height):
        row = bytearray([0])  # filter type None
        for x in range(width):
            edge = x == 0 or y == 0 or x == width - 1 or y == height - 1
            row += bytes(frame if edge else fill)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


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


def colour(index):
    return ((37 * index) % 256, (91 * index + 40) % 256, (151 * index + 80) % 256)


# (folder below Img, file name, width, height)
TOUCH_SCREEN = [("okvo0x", "%04d.png" % n, 64, 64)
                for n in (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 127)] + [
    ("okvo0x", "0998.png", 64, 64),  # listed by no category
    ("okvo0x", "0999.png", 48, 48),  # listed by no category
]

LCD_PUSH_BUTTON = [
    ("hoviz/B1", "hoviz_b1_light.png", 318, 238),
    ("hoviz/B2", "hoviz_b2_blind.png", 158, 238),
    ("hoviz/B4", "hoviz_b4_heat.png", 158, 118),
    ("hoviz/B2-B4", "hoviz_b24_scene.png", 158, 118),
    ("hoviz/B6", "hoviz_b6_fan.png", 104, 118),
    ("hoviz/Screen", "hoviz_screen_logo.png", 320, 240),
]

COLOUR_LCD_PUSH_BUTTON = [
    ("jemvot/B1", "jemvot_b1_light.png", 318, 238),
    ("jemvot/B2-B4", "jemvot_b24_scene.png", 158, 118),
    ("jemvot/B6", "jemvot_b6_fan.png", 104, 118),
    ("jemvot/Screen", "jemvot_screen_logo.png", 320, 240),
]

# Two pictures at the head of the "Various" order, so the touch-screen order
# has listed pictures to sort (after the others, so their colours stay).
VARIOUS_HEAD = [("okvo0x", "0138.png", 64, 64), ("okvo0x", "0137.png", 64, 64)]

# The other status icons of the image import come with the shared widgets.
ICONS = [("RenamePen.png", (240, 170, 20))]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main(out):
    index = 1
    for folder, name, w, h in TOUCH_SCREEN + LCD_PUSH_BUTTON + COLOUR_LCD_PUSH_BUTTON + VARIOUS_HEAD:
        write(os.path.join(out, "Img", folder, name),
              png_bytes(w, h, colour(index), colour(index + 100)))
        index += 1
    write(os.path.join(out, "Img", "hoviz", "0_hoviz_default_on.bmp"), bmp_1bit_bytes(104, 118, True))
    write(os.path.join(out, "Img", "hoviz", "0_hoviz_default_off.bmp"), bmp_1bit_bytes(104, 118, False))
    for name, rgb in ICONS:
        write(os.path.join(out, "Icons", name), png_bytes(16, 16, rgb, (40, 40, 40)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources")
