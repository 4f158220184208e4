#!/usr/bin/env python3
"""Writes what an X display shows as PNG, with the standard library and the
X client library only:  xgrab.py OUT.png [WINDOW]
Without WINDOW the whole screen; WINDOW is a window id (decimal or 0x...).

One plain GetImage of the screen (or of the window), read as the server
holds it. xwd is not used for this: on a screen with more than one visual
(a virtual X server with GLX offers dozens) xwd pieces its picture together
window by window, and with some stackings of dialogs it takes the area of
the window on top from the windows beneath it, so a dialog that is drawn
comes out black."""
import ctypes
import ctypes.util
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwd2png import shift_of, write_png  # noqa: E402


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


def main(dst, window=None):
    name = ctypes.util.find_library("X11")
    if not name:
        sys.exit("xgrab: the X client library (libX11) is missing")
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + [
        ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xgrab: cannot open the display")
    drawable = int(window, 0) if window else x11.XDefaultRootWindow(display)
    root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    if not x11.XGetGeometry(display, drawable, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                            ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth)):
        sys.exit("xgrab: no such window")
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    ptr = x11.XGetImage(display, drawable, 0, 0, w.value, h.value, all_planes, z_pixmap)
    if not ptr:
        sys.exit("xgrab: the server gave no image")
    image = ptr.contents
    step = image.bits_per_pixel // 8
    if step not in (3, 4):
        sys.exit("xgrab: unsupported image: %d bits per pixel" % image.bits_per_pixel)
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    masks = (image.red_mask, image.green_mask, image.blue_mask)
    write_png(dst, image.width, image.height, data, image.bytes_per_line, step,
              "little" if image.byte_order == 0 else "big", masks, [shift_of(m) for m in masks])


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: xgrab.py OUT.png [WINDOW]")
    main(*sys.argv[1:])
