"""Writes a PNG from rows of (r, g, b, a) pixels, or of (r, g, b) pixels for
a picture without transparency; shared by the scripts that draw the
program's pictures."""
import os
import struct
import zlib


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    colour_type = {3: 2, 4: 6}[len(rows[0][0])]  # RGB, RGBA
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
