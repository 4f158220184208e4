#!/usr/bin/env python3
"""Draws the program's icon (a house on a bus line, on a rounded square) as
resources/desktop/brisalto.svg and as PNGs at the sizes desktops ask for,
resources/desktop/icons/<size>/brisalto.png. Run it again after a change of
the drawing; the build only installs what it wrote."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import write_png  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
BACK = (0x1F, 0x6F, 0x8B)
FRONT = (0xFF, 0xFF, 0xFF)
ACCENT = (0xF2, 0xA5, 0x41)

# The drawing on a 0..1 square: the rounded back, the house (roof and body),
# its door, and the bus line below with three modules on it.
ROOF = ((0.20, 0.50), (0.50, 0.20), (0.80, 0.50))
BODY = (0.28, 0.48, 0.72, 0.74)
DOOR = (0.44, 0.58, 0.56, 0.74)
LINE = (0.14, 0.80, 0.86, 0.84)
NODES = ((0.24, 0.82), (0.50, 0.82), (0.76, 0.82))
NODE_RADIUS = 0.055


def inside_rounded(x, y, r=0.18):
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and 0 <= x <= 1 and 0 <= y <= 1


def inside_triangle(x, y, tri):
    (x1, y1), (x2, y2), (x3, y3) = tri
    d1 = (x - x2) * (y1 - y2) - (x1 - x2) * (y - y2)
    d2 = (x - x3) * (y2 - y3) - (x2 - x3) * (y - y3)
    d3 = (x - x1) * (y3 - y1) - (x3 - x1) * (y - y1)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def inside_box(x, y, box):
    return box[0] <= x <= box[2] and box[1] <= y <= box[3]


def colour_at(x, y):
    if any((x - nx) ** 2 + (y - ny) ** 2 <= NODE_RADIUS ** 2 for nx, ny in NODES):
        return ACCENT
    if inside_box(x, y, LINE):
        return FRONT
    if inside_box(x, y, DOOR):
        return BACK
    if inside_triangle(x, y, ROOF) or inside_box(x, y, BODY):
        return FRONT
    if inside_rounded(x, y):
        return BACK
    return None


def raster(size, samples=4):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c is not None:
                        hits += 1
                        acc = [a + b for a, b in zip(acc, c)]
            if hits:
                row.append(tuple(a // hits for a in acc) + (255 * hits // (samples * samples),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def svg():
    def pts(points):
        return " ".join(f"{x * 256:g},{y * 256:g}" for x, y in points)

    def rect(box, fill):
        x0, y0, x1, y1 = (v * 256 for v in box)
        return f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" fill="{fill}"/>'

    hexc = lambda c: "#%02x%02x%02x" % c  # noqa: E731
    parts = [f'<rect width="256" height="256" rx="46" fill="{hexc(BACK)}"/>',
             f'<polygon points="{pts(ROOF)}" fill="{hexc(FRONT)}"/>',
             rect(BODY, hexc(FRONT)), rect(DOOR, hexc(BACK)), rect(LINE, hexc(FRONT))]
    parts += [f'<circle cx="{x * 256:g}" cy="{y * 256:g}" r="{NODE_RADIUS * 256:g}" fill="{hexc(ACCENT)}"/>'
              for x, y in NODES]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "desktop")
    for size in SIZES:
        folder = os.path.join(root, "icons", str(size))
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, "brisalto.png"), raster(size))
    with open(os.path.join(root, "brisalto.svg"), "w") as f:
        f.write(svg())


if __name__ == "__main__":
    main()
