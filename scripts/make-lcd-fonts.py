#!/usr/bin/env python3
"""Writes the placeholder module fonts of the LCD push-buttons into
resources/font: one raw file per size, family and code page, named as the
modules' font catalogue names them. Each begins with a header naming its code
page ("cp1252 ...") and stays well inside its flash area. Run from the
repository root; the outputs are committed."""
import os

ROOT = os.path.join("resources", "font")
CODE_PAGES = [("1250", "CROATIAN"), ("1251", "CYRILLIC"), ("1252", "WESTE"), ("1253", "GREEK"),
              ("1254", "TURKISH"), ("1255", "HEBREW"), ("1257", "BALTIC")]
SIZES = [("S8-", 2048), ("S7-", 4096), ("S6-", 8192)]  # little, medium, big
FAMILIES = ["", "OZEV-"]


def font(code_page, size):
    header = ("placeholder font cp%s" % code_page).encode("ascii").ljust(256, b"\0")
    body = bytes((i * 7 + int(code_page)) & 0xFF for i in range(size - len(header)))
    return header + body


def main():
    os.makedirs(ROOT, exist_ok=True)
    for prefix, size in SIZES:
        for family in FAMILIES:
            for number, name in CODE_PAGES:
                path = os.path.join(ROOT, "%s%sCP%s-%s.raw" % (prefix, family, number, name))
                with open(path, "wb") as out:
                    out.write(font(number, size))


if __name__ == "__main__":
    main()
