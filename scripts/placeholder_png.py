"""Writes an RGBA PNG from rows of (r, g, b, a) pixels, and sets of icons with
their resource file; shared by the scripts that make placeholder images."""
import os
import struct
import zlib


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_icon_set(root, qrc_name, icons, image):
    """Writes each (prefix, name, kind, colour) icon as icons/<name>.png under
    root, drawn by image(kind, colour), and root/<qrc_name> naming them."""
    os.makedirs(os.path.join(root, "icons"), exist_ok=True)
    sections = {}
    for prefix, name, kind, colour in icons:
        file = f"icons/{name.lower()}.png"
        write_png(os.path.join(root, file), image(kind, colour))
        sections.setdefault(prefix, []).append(f'        <file alias="{name}">{file}</file>')
    with open(os.path.join(root, qrc_name), "w") as f:
        f.write("<RCC>\n")
        for prefix, files in sections.items():
            f.write(f'    <qresource prefix="{prefix}">\n' + "\n".join(files) + "\n    </qresource>\n")
        f.write("</RCC>\n")
