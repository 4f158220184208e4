#!/usr/bin/env python3
"""Converts an X window dump (xwd, TrueColor, 24 or 32 bits per pixel) to PNG
with the standard library only:  xwd2png.py IN.xwd OUT.png"""
import struct
import sys
import zlib


def shift_of(mask):
    s = 0
    while mask and not mask & 1:
        mask >>= 1
        s += 1
    return s


def main(src, dst):
    data = open(src, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, _fmt, _depth, width, height = fields[:6]
    byte_order, bpp, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    offset = header_size + ncolors * 12
    step = bpp // 8
    if step not in (3, 4):
        sys.exit("unsupported xwd: %d bits per pixel" % bpp)
    shifts = [shift_of(m) for m in masks]
    order = "little" if byte_order == 0 else "big"
    write_png(dst, width, height, data[offset:], bytes_per_line, step, order, masks, shifts)


def write_png(dst, width, height, pixels, bytes_per_line, step, order, masks, shifts):
    """Writes rows of packed TrueColor pixels (step bytes each) as RGB PNG."""
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line: y * bytes_per_line + width * step]
        row = bytearray(b"\x00")
        for x in range(0, len(line), step):
            p = int.from_bytes(line[x:x + step], order)
            row += bytes(((p & m) >> s) & 0xFF for m, s in zip(masks, shifts))
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    open(dst, "wb").write(png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
