"""The program's pictograms, by resource name: every icon of the toolbar, the
menus, the trees' title nodes, the module families and the status marks is
drawn here from a few shapes in one style (one stroke width, one palette, a
24 x 24 grid that stays readable at 16, 22 and 32 px). An "On" picture differs
from its "Off" twin in shape, not only in colour: a lamp gets rays, a relay's
contact closes, a button lights, a speaker gets waves.

    draw("TorMonOn")  ->  a pictogram.Picture, or KeyError for an unknown name
"""
import math
import re

from pictogram import (AMBER, BLUE, GREEN, GREY, INK, LIGHT, ORANGE, PURPLE, RED, SKY, TEAL, WHITE,
                       Picture)


class Sub:
    """Draws into a picture through a shift and a scale, so one glyph can be
    set small inside another (a badge, a group's card)."""

    def __init__(self, pic, dx, dy, scale):
        self.pic, self.dx, self.dy, self.s = pic, dx, dy, scale

    def _p(self, pts):
        return [(self.dx + x * self.s, self.dy + y * self.s) for x, y in pts]

    def line(self, pts, colour=INK, width=2.0, opacity=1.0):
        self.pic.line(self._p(pts), colour, width * self.s, opacity)
        return self

    def polygon(self, pts, fill=None, stroke=None, width=2.0, opacity=1.0):
        self.pic.polygon(self._p(pts), fill, stroke, width * self.s, opacity)
        return self

    def circle(self, cx, cy, r, fill=None, stroke=None, width=2.0, opacity=1.0):
        (x, y), = self._p([(cx, cy)])
        self.pic.circle(x, y, r * self.s, fill, stroke, width * self.s, opacity)
        return self

    def rect(self, x, y, w, h, radius=0.0, fill=None, stroke=None, width=2.0, opacity=1.0):
        (px, py), = self._p([(x, y)])
        self.pic.rect(px, py, w * self.s, h * self.s, radius * self.s, fill, stroke, width * self.s, opacity)
        return self

    def arc(self, cx, cy, r, start, end, colour=INK, width=2.0, opacity=1.0):
        (x, y), = self._p([(cx, cy)])
        self.pic.arc(x, y, r * self.s, start, end, colour, width * self.s, opacity)
        return self


# --- small helpers -------------------------------------------------------------
SEGMENTS = {  # seven-segment digits on a 0..4 x 0..6 cell
    "a": [(0, 0), (4, 0)], "b": [(4, 0), (4, 3)], "c": [(4, 3), (4, 6)], "d": [(0, 6), (4, 6)],
    "e": [(0, 3), (0, 6)], "f": [(0, 0), (0, 3)], "g": [(0, 3), (4, 3)],
}
DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
          "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def text(p, s, x, y, height=6.0, colour=INK, width=1.4):
    """Digits and a few letters as strokes, top left at (x, y)."""
    k = height / 6.0
    for ch in s:
        if ch in DIGITS:
            for seg in DIGITS[ch]:
                p.line([(x + a * k, y + b * k) for a, b in SEGMENTS[seg]], colour, width)
            x += 6 * k
        elif ch == "V":
            p.line([(x, y), (x + 2 * k, y + 6 * k), (x + 4 * k, y)], colour, width)
            x += 6 * k
        elif ch == "%":
            p.circle(x + 0.8 * k, y + 0.8 * k, 0.8 * k, fill=colour)
            p.circle(x + 3.2 * k, y + 5.2 * k, 0.8 * k, fill=colour)
            p.line([(x + 4 * k, y), (x, y + 6 * k)], colour, width)
            x += 6 * k
        elif ch == "x":
            p.line([(x, y + 2 * k), (x + 4 * k, y + 6 * k)], colour, width)
            p.line([(x + 4 * k, y + 2 * k), (x, y + 6 * k)], colour, width)
            x += 6 * k
    return p


def badge(p, label, fill=WHITE, ink=INK, top=14.5):
    """A count or a unit in the lower right corner (or higher up), on a light plate."""
    w = 6 * len(label) * 0.9 + 1.6
    p.rect(23.5 - w, top, w, 9, 2, fill=fill, stroke=ink, width=1.2)
    text(p, label, 23.5 - w + 1.6, top + 1.7, 5.6, ink, 1.3)
    return p


def corner(p, glyph, **kw):
    """A small glyph in the lower right corner, on a white disc."""
    p.circle(18, 18, 6, fill=WHITE, stroke=INK, width=1.2)
    glyph(Sub(p, 12.6, 12.6, 0.45), **kw)
    return p


def arrow(p, x0, y0, x1, y1, colour=INK, width=2.0, head=3.5):
    ang = math.atan2(y1 - y0, x1 - x0)
    p.line([(x0, y0), (x1, y1)], colour, width)
    for side in (-1, 1):
        a = ang + math.pi + side * 0.6
        p.line([(x1, y1), (x1 + head * math.cos(a), y1 + head * math.sin(a))], colour, width)
    return p


def rays(p, cx, cy, r0, r1, angles, colour=AMBER, width=2.0):
    for a in angles:
        t = math.radians(a)
        p.line([(cx + r0 * math.cos(t), cy - r0 * math.sin(t)), (cx + r1 * math.cos(t), cy - r1 * math.sin(t))],
               colour, width)
    return p


# --- glyphs --------------------------------------------------------------------
def bulb(p, on=False, level=None):
    if on:
        rays(p, 12, 9, 7.2, 9.6, (90, 30, 150, -10, 190))
    glass = AMBER if on else WHITE
    p.circle(12, 9, 5.6, fill=glass, stroke=INK)
    if level is not None and not on:
        p.rect(8, 9, 8, 4, 0, fill=AMBER, opacity=0.9)
        p.circle(12, 9, 5.6, stroke=INK)
    p.line([(9.6, 16), (14.4, 16)])
    p.line([(10, 19), (14, 19)])
    p.line([(11, 22), (13, 22)])
    return p


def pendant(p, on=False):
    p.line([(12, 1), (12, 6)])
    if on:
        rays(p, 12, 14, 8, 10.5, (-90, -45, -135, -10, -170))
    p.polygon([(5, 14), (8, 7), (16, 7), (19, 14)], fill=AMBER if on else WHITE, stroke=INK)
    p.arc(12, 14, 2.5, 180, 360)
    return p


def led(p, on=False):
    if on:
        rays(p, 12, 11, 7.5, 10, (90, 40, 140, 0, 180), RED)
    p.circle(12, 11, 5, fill=RED if on else WHITE, stroke=INK)
    p.line([(9.5, 17), (9.5, 22)])
    p.line([(14.5, 17), (14.5, 21)])
    return p


def keypad(p, n=4, lit=False, leds=False):
    p.rect(3, 2, 18, 20, 3, fill=LIGHT, stroke=INK)
    cols = 1 if n == 1 else 2
    rowsn = max(1, n // cols)
    bw, bh = (14 - (cols - 1) * 2) / cols, (16 - (rowsn - 1) * 2) / rowsn
    for r in range(rowsn):
        for c in range(cols):
            x, y = 5 + c * (bw + 2), 4 + r * (bh + 2)
            p.rect(x, y, bw, bh, 1.2, fill=AMBER if lit else WHITE, stroke=INK, width=1.4)
            # a lit button shows its indicator, a LED one in red
            if leds or lit:
                p.circle(x + bw / 2, y + bh / 2, min(bw, bh) / 4, fill=(RED if leds else INK) if lit else GREY)
    return p


def contacts(p, n=4, closed=False):
    """A terminal block: screws along the top, wires to dry contacts below."""
    p.rect(2, 3, 20, 9, 2, fill=LIGHT, stroke=INK)
    k = min(n, 4)
    for i in range(k):
        x = 2 + 20 * (i + 0.5) / k
        p.circle(x, 7.5, 1.8, fill=WHITE, stroke=INK, width=1.2)
        p.line([(x, 12), (x, 15)], INK, 1.4)
    p.line([(4, 19), (8, 19)])
    if closed:
        p.line([(8, 19), (16, 19)], GREEN)
    else:
        p.line([(8, 19), (15, 15.5)])
    p.line([(16, 19), (20, 19)])
    if n > 4:
        badge(p, str(n), top=0.5)
    return p


def relay(p, on=False, bistable=False, tempo=False):
    p.circle(5, 16, 2, fill=WHITE, stroke=INK)
    p.circle(19, 16, 2, fill=WHITE, stroke=INK)
    if on:
        p.line([(7, 16), (17, 16)], GREEN, 2.4)
    else:
        p.line([(6.6, 14.8), (16, 8.5)], INK, 2.2)
    p.line([(12, 3), (12, 8)] if not on else [(12, 3), (12, 14)], GREY, 1.4)
    p.rect(8, 1.5, 8, 3.5, 1, fill=BLUE if bistable else GREY)
    if tempo:
        corner(p, clock)
    return p


def dimmer(p, level=0):
    bulb(p, on=level >= 100, level=level if 0 < level < 100 else None)
    p.rect(19, 3, 3.5, 18, 1.5, fill=WHITE, stroke=INK, width=1.2)
    h = 16 * level / 100.0
    if h > 0:
        p.rect(20, 20 - h, 1.5, h, 0.5, fill=AMBER)
    return p


def ramp(p, level=0, into=False):
    """0-10 V: a rising line over a scale; level 100 fills it."""
    p.line([(3, 3), (3, 20), (21, 20)], INK, 1.6)
    p.polygon([(4, 19), (20, 19), (20, 5)], fill=AMBER if level >= 100 else LIGHT)
    p.line([(4, 19), (20, 5)], BLUE)
    if into:
        arrow(p, 8, 4, 13, 9, INK, 1.6, 2.5)
    text(p, "V", 5, 8, 5, INK, 1.3)
    return p


def speaker(p, on=False):
    p.polygon([(3, 9), (7, 9), (12, 4), (12, 20), (7, 15), (3, 15)], fill=WHITE if not on else SKY, stroke=INK)
    if on:
        p.arc(13, 12, 4, -50, 50)
        p.arc(13, 12, 8, -50, 50)
    else:
        p.line([(15, 9), (21, 15)], RED)
        p.line([(21, 9), (15, 15)], RED)
    return p


def shutter(p, position="up", arrows=True):
    p.rect(3, 2, 18, 20, 1, fill=SKY, stroke=INK)
    slats = {"up": 1, "mid": 4, "down": 8, "off": 4}[position]
    for i in range(slats):
        y = 4 + i * 2.2
        p.line([(4.5, y), (19.5, y)], INK, 1.4)
    if arrows and position in ("up", "down"):
        y0, y1 = (19, 12) if position == "up" else (11, 19)
        p.circle(12, 15.5, 5, fill=WHITE, stroke=INK, width=1.2)
        arrow(p, 12, y0 - 0.5 if position == "up" else y0 + 1.5, 12, y1 + 1 if position == "up" else y1 - 1.5,
              GREEN if position == "up" else BLUE, 1.8, 2.5)
    return p


def fan(p, on=False, speeds=0, colour=None):
    colour = colour or (BLUE if on else GREY)
    for k in range(3):
        a = math.radians(90 + 120 * k)
        b = a + math.radians(55)
        p.polygon([(12, 12), (12 + 9 * math.cos(a), 12 - 9 * math.sin(a)),
                   (12 + 8 * math.cos(b), 12 - 8 * math.sin(b))], fill=colour, stroke=INK, width=1.2)
    p.circle(12, 12, 2.5, fill=WHITE, stroke=INK, width=1.4)
    if not on:
        p.line([(3, 21), (21, 3)], RED, 1.8)
    if speeds:
        badge(p, str(speeds))
    return p


def thermometer(p, colour=RED, level=0.6, label=None):
    p.rect(9, 2, 6, 15, 3, fill=WHITE, stroke=INK)
    top = 14 - 10 * level
    p.rect(11, top, 2, 17 - top, 1, fill=colour)
    p.circle(12, 18.5, 4, fill=colour, stroke=INK)
    for y in (5, 8, 11):
        p.line([(16.5, y), (18.5, y)], INK, 1.2)
    if label:
        badge(p, label)
    return p


def snowflake(p, colour=BLUE):
    for a in (90, 30, 150):
        t = math.radians(a)
        dx, dy = 9 * math.cos(t), 9 * math.sin(t)
        p.line([(12 - dx, 12 + dy), (12 + dx, 12 - dy)], colour)
        for sgn in (-1, 1):
            ex, ey = 12 + sgn * dx * 0.65, 12 - sgn * dy * 0.65
            for side in (-1, 1):
                u = t + side * math.radians(45) + (0 if sgn > 0 else math.pi)
                p.line([(ex, ey), (ex + 3 * math.cos(u), ey - 3 * math.sin(u))], colour, 1.6)
    return p


def flame(p, on=True):
    p.polygon([(12, 2), (17, 9), (18, 15), (15, 20), (9, 20), (6, 15), (7, 9), (10, 11)],
              fill=ORANGE if on else WHITE, stroke=INK)
    p.polygon([(12, 11), (14.5, 15), (13.5, 18.5), (10.5, 18.5), (9.5, 15.5)], fill=AMBER if on else LIGHT)
    return p


def radiator(p, on=False, deflector=False):
    if on:
        for x in (7, 12, 17):
            p.line([(x, 5), (x - 1.5, 3), (x, 1)], RED, 1.4)
    p.rect(3, 6, 18, 14, 2, fill=WHITE, stroke=INK)
    for x in (7.5, 12, 16.5):
        p.line([(x, 8), (x, 18)], RED if on else GREY, 2.4)
    if deflector:
        p.line([(2, 4), (22, 4)], BLUE, 2.2)
    p.line([(5, 20), (5, 22)])
    p.line([(19, 20), (19, 22)])
    return p


def module_box(p, fill=LIGHT, label=None):
    p.rect(4, 3, 16, 18, 2, fill=fill, stroke=INK)
    for x in (8, 12, 16):
        p.line([(x, 1), (x, 3)], INK, 1.4)
        p.line([(x, 21), (x, 23)], INK, 1.4)
    p.rect(7, 6, 10, 4, 1, fill=WHITE, stroke=INK, width=1.2)
    p.circle(8.5, 16, 1.4, fill=GREEN)
    if label:
        text(p, label, 11, 13.5, 5, INK, 1.3)
    return p


def master(p, number=None):
    p.rect(2, 4, 20, 16, 2, fill=BLUE, stroke=INK)
    p.rect(4.5, 7, 9, 5, 1, fill=WHITE)
    for x in (16, 19):
        p.circle(x, 9.5, 1.3, fill=GREEN)
    p.line([(5, 16), (19, 16)], WHITE, 1.6)
    if number:
        badge(p, number)
    return p


def screen(p, on=False, kind="grid"):
    p.rect(2, 3, 20, 15, 2, fill=INK)
    p.rect(4, 5, 16, 11, 1, fill=SKY if on else (0x44, 0x55, 0x66))
    if kind == "grid":
        for x, y in ((5.5, 6.5), (12.5, 6.5), (5.5, 11.5), (12.5, 11.5)):
            p.rect(x, y, 6, 3.5, 0.8, fill=WHITE if on else GREY)
    elif kind == "video":
        camera(Sub(p, 6, 5.2, 0.5), on=on)
    p.line([(9, 21), (15, 21)])
    p.line([(12, 18), (12, 21)])
    return p


def lcd_button(p, colour=False, on=False):
    p.rect(3, 2, 18, 20, 2, fill=LIGHT, stroke=INK)
    p.rect(5, 4, 14, 10, 1, fill=(SKY if colour else (0x9C, 0xC0, 0x7A)) if on else INK)
    p.line([(7, 7), (15, 7)], WHITE if not on else INK, 1.4)
    p.line([(7, 10.5), (12, 10.5)], WHITE if not on else INK, 1.4)
    p.rect(5, 16, 6, 4, 1, fill=WHITE, stroke=INK, width=1.2)
    p.rect(13, 16, 6, 4, 1, fill=WHITE, stroke=INK, width=1.2)
    return p


def door_station(p, on=False):
    p.rect(6, 1, 12, 22, 2, fill=LIGHT, stroke=INK)
    p.circle(12, 6, 2.6, fill=INK if not on else BLUE)
    for y in (11.5, 13.5, 15.5):
        p.line([(9, y), (15, y)], INK, 1.2)
    p.circle(12, 19.5, 1.8, fill=AMBER if on else WHITE, stroke=INK, width=1.2)
    if on:  # a call in progress
        p.arc(12, 13.5, 8.5, -35, 35, GREEN, 1.6)
        p.arc(12, 13.5, 8.5, 145, 215, GREEN, 1.6)
    return p


def camera(p, on=False):
    p.rect(2, 7, 14, 11, 2, fill=WHITE if not on else SKY, stroke=INK)
    p.polygon([(16, 11), (22, 7.5), (22, 17.5), (16, 14)], fill=INK)
    p.circle(7, 12.5, 2.5, fill=INK)
    if on:  # recording
        p.circle(19, 4, 2.6, fill=RED)
    return p


def speaker_station(p, group=False):
    """A web radio station: a mast with waves."""
    if group:
        p.circle(5, 18, 2.2, fill=BLUE)
        p.circle(19, 18, 2.2, fill=BLUE)
    p.line([(12, 10), (8, 22)])
    p.line([(12, 10), (16, 22)])
    p.line([(9.3, 18), (14.7, 18)], INK, 1.4)
    p.circle(12, 8, 2, fill=RED)
    p.arc(12, 8, 5, 20, 160, BLUE, 1.8)
    p.arc(12, 8, 5, 200, 340, BLUE, 1.8)
    return p


def remote(p, waves=True):
    p.rect(7, 8, 9, 15, 2, fill=LIGHT, stroke=INK)
    p.circle(11.5, 12, 1.6, fill=RED)
    for y in (16, 19):
        p.line([(9.5, y), (13.5, y)], INK, 1.4)
    if waves:
        p.arc(14, 7, 3.5, 20, 110, RED, 1.6)
        p.arc(14, 7, 6.5, 20, 110, RED, 1.6)
    return p


def ir_receiver(p, on=False):
    """An infrared eye; receiving, it takes in the waves around it."""
    if on:
        for r in (8.5, 11):
            p.arc(12, 12, r, 40, 140, RED, 1.8)
            p.arc(12, 12, r, 220, 320, RED, 1.8)
    p.polygon([(2, 12), (7, 7), (17, 7), (22, 12), (17, 17), (7, 17)], fill=WHITE, stroke=INK)
    p.circle(12, 12, 3.2, fill=RED if on else INK)
    return p


def dmx(p, on=False):
    for i, x in enumerate((6, 12, 18)):
        p.line([(x, 3), (x, 21)], GREY, 1.6)
        y = (6, 14, 10)[i]
        p.rect(x - 2.5, y - 2, 5, 4, 1, fill=(RED, GREEN, BLUE)[i] if on else WHITE, stroke=INK, width=1.2)
    return p


def dali(p, on=False):
    bulb(Sub(p, 3, 0, 0.75), on=on)
    p.line([(2, 21), (22, 21)], TEAL, 2)
    p.line([(12, 17.5), (12, 21)], TEAL, 1.6)
    return p


def rgbw(p, on=True):
    for (x, y), c in zip(((8, 8), (16, 8), (8, 16), (16, 16)), (RED, GREEN, BLUE, WHITE)):
        p.circle(x, y, 4.2, fill=c if on else LIGHT, stroke=INK, width=1.3)
    if not on:
        p.line([(3, 21), (21, 3)], RED, 1.8)
    return p


def network(p, kind="modbus"):
    pts = ((5, 5), (19, 5), (12, 19))
    p.line([pts[0], pts[1], pts[2], pts[0]], INK, 1.6)
    for x, y in pts:
        p.rect(x - 3.5, y - 3, 7, 6, 1.2, fill=TEAL if kind == "modbus" else BLUE, stroke=INK, width=1.2)
    return p


def db9(p):
    p.polygon([(2, 7), (22, 7), (19, 17), (5, 17)], fill=LIGHT, stroke=INK)
    for i in range(5):
        p.circle(6 + 3 * i, 10.5, 1, fill=INK)
    for i in range(4):
        p.circle(7.5 + 3 * i, 13.8, 1, fill=INK)
    return p


def rj45(p):
    p.rect(3, 4, 18, 16, 2, fill=LIGHT, stroke=INK)
    p.polygon([(7, 8), (17, 8), (17, 15), (14.5, 15), (14.5, 17), (9.5, 17), (9.5, 15), (7, 15)], fill=INK)
    for i in range(4):
        p.line([(9 + 2 * i, 9.5), (9 + 2 * i, 11.5)], AMBER, 1)
    return p


def antenna(p, out=False):
    p.line([(12, 9), (12, 22)])
    p.polygon([(9, 22), (15, 22), (12, 9)], stroke=INK, width=1.6)
    p.circle(12, 7.5, 1.8, fill=RED)
    p.arc(12, 7.5, 4.5, 120, 240, BLUE, 1.6) if not out else None
    p.arc(12, 7.5, 4.5, -60, 60, BLUE, 1.6)
    p.arc(12, 7.5, 7.5, -60, 60, BLUE, 1.6)
    if not out:
        p.arc(12, 7.5, 7.5, 120, 240, BLUE, 1.6)
    return p


def gateway(p, on=True):
    globe(Sub(p, 0, 0, 0.7))
    p.rect(13, 12, 9, 10, 1.5, fill=BLUE if on else LIGHT, stroke=INK, width=1.4)
    p.line([(15.5, 15), (19.5, 15)], WHITE if on else INK, 1.2)
    p.line([(15.5, 18.5), (19.5, 18.5)], WHITE if on else INK, 1.2)
    return p


def globe(p, colour=BLUE):
    p.circle(12, 12, 9, fill=SKY, stroke=INK)
    p.line([(3, 12), (21, 12)], INK, 1.4)
    p.arc(12, 12, 9, 60, 120, INK, 1.2)
    p.line([(12, 3), (12, 21)], INK, 1.4)
    p.polygon([(8, 6), (12, 5), (11, 10), (7, 10)], fill=GREEN)
    p.polygon([(13, 13), (18, 14), (15, 19)], fill=GREEN)
    return p


def clock(p, colour=WHITE, power=False):
    p.circle(12, 12, 9, fill=colour, stroke=INK)
    p.line([(12, 12), (12, 6.5)])
    p.line([(12, 12), (16, 14)])
    p.circle(12, 12, 1.2, fill=INK)
    if power:
        corner(p, power_sign)
    return p


def power_sign(p):
    p.arc(12, 13, 7, 120, 60, GREEN, 2.6)
    p.line([(12, 3), (12, 12)], GREEN, 2.6)
    return p


def calendar(p, on=False):
    p.rect(3, 4, 18, 17, 2, fill=WHITE, stroke=INK)
    p.rect(3, 4, 18, 5, 2, fill=RED if on else GREY)
    for x in (7, 17):
        p.line([(x, 2), (x, 6)])
    for x in (7, 12, 17):
        for y in (12.5, 17):
            p.rect(x - 1.4, y - 1.4, 2.8, 2.8, 0.5, fill=INK if (x, y) != (12, 17) or not on else GREEN)
    return p


def repeat_arrows(p, colour=GREEN):
    p.arc(12, 12, 7, 30, 170, colour, 2)
    p.arc(12, 12, 7, 210, 350, colour, 2)
    arrow(p, 5.4, 10, 5.1, 10.8, colour, 2, 3)
    arrow(p, 18.6, 14, 18.9, 13.2, colour, 2, 3)
    return p


def bell(p, ring=False, colour=AMBER):
    p.polygon([(5, 17), (7, 14), (7, 9), (9.5, 5.5), (14.5, 5.5), (17, 9), (17, 14), (19, 17)], fill=colour,
              stroke=INK)
    p.circle(12, 19.5, 2, fill=INK)
    p.line([(12, 3), (12, 5.5)])
    if ring:
        p.arc(12, 10, 10, 20, 60, RED, 1.6)
        p.arc(12, 10, 10, 120, 160, RED, 1.6)
    return p


def siren(p, alert=False):
    if alert:
        rays(p, 12, 13, 8, 11, (90, 40, 140, 5, 175), RED)
    p.polygon([(6, 18), (6, 11), (8, 7), (16, 7), (18, 11), (18, 18)], fill=RED if alert else WHITE, stroke=INK)
    p.rect(4, 18, 16, 4, 1, fill=INK)
    return p


def house(p, fill=WHITE, lines=False):
    p.polygon([(2, 11), (12, 3), (22, 11)], stroke=INK)
    p.polygon([(5, 10), (19, 10), (19, 21), (5, 21)], fill=fill, stroke=INK)
    p.rect(10, 14, 4, 7, 0.5, fill=ORANGE)
    if lines:
        for y in (13, 16, 19):
            p.line([(15.5, y), (17.5, y)], INK, 1.2)
    return p


def stairs(p, selected=False):
    if selected:
        p.rect(1, 1, 22, 22, 3, fill=SKY)
    p.line([(3, 20), (8, 20), (8, 15), (13, 15), (13, 10), (18, 10), (18, 5), (21, 5)], INK, 2)
    p.line([(3, 20), (21, 20)], INK, 1.2)
    return p


def door(p, selected=False):
    if selected:
        p.rect(1, 1, 22, 22, 3, fill=SKY)
    p.rect(6, 3, 12, 19, 1, fill=WHITE if not selected else LIGHT, stroke=INK)
    p.polygon([(6, 3), (14, 5), (14, 22), (6, 22)], fill=ORANGE, stroke=INK, width=1.4)
    p.circle(12, 13, 1, fill=INK)
    p.line([(3, 22), (21, 22)])
    return p


def magnifier(p, colour=INK):
    p.circle(10, 10, 6, fill=WHITE, stroke=colour)
    p.line([(14.5, 14.5), (21, 21)], colour, 3)
    return p


def gear(p, colour=GREY):
    pts = []
    for k in range(16):
        r = 9.5 if k % 2 == 0 else 7
        for off in (-0.16, 0.16):
            a = math.radians(k * 22.5) + off
            pts.append((12 + r * math.cos(a), 12 - r * math.sin(a)))
    p.polygon(pts, fill=colour, stroke=INK, width=1.2)
    p.circle(12, 12, 3, fill=WHITE, stroke=INK, width=1.2)
    return p


def play(p, colour=GREEN):
    p.polygon([(7, 4), (19, 12), (7, 20)], fill=colour, stroke=INK, width=1.4)
    return p


def stop(p):
    p.rect(5, 5, 14, 14, 2, fill=RED, stroke=INK, width=1.4)
    return p


def skip(p, forward=True):
    pts = [(5, 5), (15, 12), (5, 19)] if forward else [(19, 5), (9, 12), (19, 19)]
    p.polygon(pts, fill=BLUE, stroke=INK, width=1.4)
    x = 17 if forward else 7
    p.line([(x, 5), (x, 19)], INK, 2.6)
    return p


def plus(p, colour=GREEN):
    p.line([(12, 4), (12, 20)], colour, 4)
    p.line([(4, 12), (20, 12)], colour, 4)
    return p


def cross(p, colour=RED):
    p.line([(5, 5), (19, 19)], colour, 3.4)
    p.line([(19, 5), (5, 19)], colour, 3.4)
    return p


def tick(p, colour=GREEN):
    p.line([(4, 13), (9.5, 18.5), (20, 6)], colour, 3.4)
    return p


def question(p, colour=ORANGE):
    p.arc(12, 8.5, 4.5, -60, 180, colour, 3)
    p.line([(14.3, 12.3), (12, 14), (12, 16)], colour, 3)
    p.circle(12, 20.5, 1.8, fill=colour)
    return p


def help_sign(p):
    p.circle(12, 12, 10, fill=BLUE)
    question(Sub(p, 4.8, 4.2, 0.6), WHITE)
    return p


def warning(p):
    p.polygon([(12, 2.5), (22, 20.5), (2, 20.5)], fill=AMBER, stroke=INK, width=1.6)
    p.line([(12, 8.5), (12, 14)], INK, 2.4)
    p.circle(12, 17.5, 1.3, fill=INK)
    return p


def trash(p):
    p.line([(4, 6), (20, 6)])
    p.line([(9.5, 6), (10, 3), (14, 3), (14.5, 6)], INK, 1.6)
    p.polygon([(6, 7), (18, 7), (17, 21), (7, 21)], fill=LIGHT, stroke=INK)
    for x in (10, 14):
        p.line([(x, 10), (x, 18)], RED, 1.6)
    return p


def pencil(p, colour=ORANGE):
    p.polygon([(16, 3), (21, 8), (9, 20), (4, 20), (4, 15)], fill=colour, stroke=INK, width=1.6)
    p.line([(13.5, 5.5), (18.5, 10.5)], INK, 1.4)
    p.polygon([(4, 15), (9, 20), (4, 20)], fill=INK)
    return p


def key(p, colour=AMBER):
    p.circle(7, 12, 4.5, fill=colour, stroke=INK)
    p.circle(6, 12, 1.3, fill=WHITE)
    p.line([(11.5, 12), (21, 12)], INK, 2.4)
    p.line([(17, 12), (17, 16)], INK, 2)
    p.line([(20, 12), (20, 15)], INK, 2)
    return p


def padlock(p, locked=True):
    if locked:
        p.arc(12, 10, 4.5, 0, 180, INK, 2.4)
        p.line([(7.5, 10), (7.5, 12)], INK, 2.4)
    else:
        p.arc(17, 8, 4.5, 0, 180, INK, 2.4)
        p.line([(21.5, 8), (21.5, 11)], INK, 2.4)
    p.line([(16.5, 10), (16.5, 12)], INK, 2.4) if locked else None
    p.rect(5, 12, 14, 10, 2, fill=AMBER if locked else GREY, stroke=INK)
    p.circle(12, 16.5, 1.5, fill=INK)
    return p


def document(p, fill=WHITE, lines=3):
    p.polygon([(5, 2), (15, 2), (19, 6), (19, 22), (5, 22)], fill=fill, stroke=INK)
    p.line([(15, 2), (15, 6), (19, 6)], INK, 1.4)
    for i in range(lines):
        p.line([(8, 10 + 3.5 * i), (16, 10 + 3.5 * i)], GREY, 1.6)
    return p


def folder(p):
    p.polygon([(2, 6), (9, 6), (11, 8), (20, 8), (20, 19), (2, 19)], fill=AMBER, stroke=INK)
    p.polygon([(5, 11), (22.5, 11), (20, 19), (2, 19)], fill=(0xF7, 0xCD, 0x6B), stroke=INK, width=1.4)
    return p


def floppy(p):
    p.polygon([(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], fill=BLUE, stroke=INK)
    p.rect(7, 3, 9, 6, 0.5, fill=WHITE)
    p.rect(13, 4, 2, 4, 0, fill=INK)
    p.rect(6, 13, 12, 8, 1, fill=LIGHT)
    return p


def exit_door(p):
    p.rect(4, 3, 10, 18, 1, fill=LIGHT, stroke=INK)
    arrow(p, 10, 12, 21, 12, RED, 2.4, 4)
    return p


def copy_docs(p):
    document(Sub(p, 4, 0, 0.8), lines=2)
    document(Sub(p, -1, 5, 0.8), fill=LIGHT, lines=2)
    return p


def scissors(p):
    p.circle(7, 18, 3, stroke=INK)
    p.circle(17, 18, 3, stroke=INK)
    p.line([(8.5, 15.5), (16, 3)], INK, 2)
    p.line([(15.5, 15.5), (8, 3)], INK, 2)
    return p



def address_book(p):
    p.rect(5, 2, 15, 20, 2, fill=ORANGE, stroke=INK)
    p.line([(3, 6), (7, 6)])
    p.line([(3, 12), (7, 12)])
    p.line([(3, 18), (7, 18)])
    p.circle(13, 9.5, 2.6, fill=WHITE)
    p.arc(13, 18, 4.5, 0, 180, WHITE, 2.2)
    return p


def sd_card(p):
    p.polygon([(6, 2), (19, 2), (19, 22), (4, 22), (4, 6)], fill=BLUE, stroke=INK)
    for x in (9, 12, 15):
        p.rect(x - 0.8, 3.5, 1.6, 4, 0.3, fill=AMBER)
    p.rect(7, 12, 9, 6, 1, fill=WHITE)
    return p



def microphone(p, colour=PURPLE):
    p.rect(8.5, 2, 7, 12, 3.5, fill=colour, stroke=INK)
    p.arc(12, 10, 6.5, 200, 340, INK, 1.8)
    p.line([(12, 16.5), (12, 21)])
    p.line([(8, 21), (16, 21)])
    return p


def swap(p):
    arrow(p, 3, 8, 20, 8, BLUE, 2.2, 3.5)
    arrow(p, 21, 16, 4, 16, ORANGE, 2.2, 3.5)
    return p


def plug(p, state="on"):
    # the program's side on the left, the master's socket on the right
    gap = {"on": 0.0, "off": 4.5, "retry": 4.5}[state]
    x = 9 - gap / 2
    p.rect(2, 8, x - 2, 8, 1.5, fill=GREEN if state == "on" else GREY, stroke=INK, width=1.4)
    p.line([(x, 10), (x + 3, 10)], INK, 1.6)
    p.line([(x, 14), (x + 3, 14)], INK, 1.6)
    p.rect(x + 3 + gap, 7, 22 - (x + 3 + gap), 10, 1.5, fill=GREEN if state == "on" else LIGHT, stroke=INK,
           width=1.4)
    if state == "off":
        p.line([(10, 19), (14, 23)], RED, 1.8)
        p.line([(14, 19), (10, 23)], RED, 1.8)
    if state == "retry":
        p.arc(12, 12, 9, 20, 160, ORANGE, 1.8)
        arrow(p, 19.8, 9, 20.5, 10.2, ORANGE, 1.8, 2.5)
    return p


def transfer(p, to_master=True):
    """The master on top and the computer's tray below, with one broad arrow:
    down out of the master when its application is read, up into it when the
    application is written; the arrow's head sits at the other end and the
    colours differ, so the two tell apart at 16 px."""
    p.rect(3, 1, 18, 7, 1.5, fill=BLUE, stroke=INK, width=1.4)
    p.circle(6.5, 4.5, 1.2, fill=GREEN)
    p.line([(9.5, 4.5), (17.5, 4.5)], WHITE, 1.4)
    p.line([(2.5, 17), (2.5, 22), (21.5, 22), (21.5, 17)], INK, 2)
    if to_master:
        p.polygon([(12, 8.5), (20.5, 16), (15.5, 16), (15.5, 21), (8.5, 21), (8.5, 16), (3.5, 16)],
                  fill=ORANGE, stroke=INK, width=1.4)
    else:
        p.polygon([(8.5, 9.5), (15.5, 9.5), (15.5, 13.5), (20.5, 13.5), (12, 21.5), (3.5, 13.5), (8.5, 13.5)],
                  fill=GREEN, stroke=INK, width=1.4)
    return p


def restore_simulation(p):
    """A lamp that comes back on by itself: lit, inside a return arrow."""
    p.arc(12, 12, 9.5, 75, 15, GREEN, 2.6)
    # the arrow's head at the arc's end (15 degrees), along its course
    t = math.radians(15)
    tip = (12 + 9.5 * math.cos(t) - 4.2 * math.sin(t), 12 - 9.5 * math.sin(t) - 4.2 * math.cos(t))
    base = [(12 + r * math.cos(t), 12 - r * math.sin(t)) for r in (5.6, 13.4)]
    p.polygon([base[0], tip, base[1]], fill=GREEN, stroke=GREEN, width=0.6)
    p.circle(12, 10.5, 4.6, fill=AMBER, stroke=INK, width=1.6)
    p.line([(10, 16.5), (14, 16.5)], INK, 1.8)
    p.line([(10.6, 19), (13.4, 19)], INK, 1.8)
    return p


def port_add(p):
    """A network socket with a plus: one more port to connect to."""
    p.rect(1.5, 3, 17, 15, 2, fill=LIGHT, stroke=INK)
    p.polygon([(5, 7), (15, 7), (15, 13.5), (12.5, 13.5), (12.5, 15.5), (7.5, 15.5), (7.5, 13.5), (5, 13.5)],
              fill=INK)
    for i in range(4):
        p.line([(7 + 2 * i, 8.5), (7 + 2 * i, 10.5)], AMBER, 1)
    p.circle(17.5, 17.5, 5.5, fill=GREEN, stroke=INK, width=1.2)
    p.line([(17.5, 14.2), (17.5, 20.8)], WHITE, 2)
    p.line([(14.2, 17.5), (20.8, 17.5)], WHITE, 2)
    return p


def pc_active(p, on=False):
    """The computer commands a lamp itself: a screen with the lamp and the
    mouse pointer on it; when the mode is on the lamp is lit, with rays, and
    the screen's lower edge is green."""
    p.rect(1.5, 2, 21, 15, 2, fill=INK)
    p.rect(3.5, 4, 17, 11, 1, fill=WHITE if on else LIGHT)
    if on:
        p.rect(3.5, 13, 17, 2, 0, fill=GREEN)
    bulb(Sub(p, 2.2, 3.2, 0.5), on)
    p.polygon([(14.5, 6.5), (14.5, 16), (16.8, 13.8), (18.5, 17.5), (20.1, 16.7), (18.4, 13.1), (21.5, 12.8)],
              fill=WHITE, stroke=INK, width=1.2)
    p.line([(8, 21.5), (16, 21.5)])
    p.line([(12, 17), (12, 21.5)])
    return p


def update_diagnosis(p):
    """A module's chip with an arrow up on it: its firmware brought up to
    date, its state looked at."""
    p.rect(3.5, 3.5, 17, 17, 1.5, fill=LIGHT, stroke=INK)
    for k in (7.5, 12, 16.5):
        p.line([(k, 0.5), (k, 3.5)], INK, 1.4)
        p.line([(k, 20.5), (k, 23.5)], INK, 1.4)
        p.line([(0.5, k), (3.5, k)], INK, 1.4)
        p.line([(20.5, k), (23.5, k)], INK, 1.4)
    p.polygon([(12, 6), (17.5, 11.5), (14.2, 11.5), (14.2, 17.5), (9.8, 17.5), (9.8, 11.5), (6.5, 11.5)],
              fill=GREEN, stroke=INK, width=1.2)
    return p


def edit_sheet(p):
    """A sheet being written on: a pencil over its lines."""
    document(p, lines=3)
    pencil(Sub(p, 7, 7, 0.72))
    return p


def tag(p, on=False):
    p.polygon([(2, 12), (8, 5), (21, 5), (21, 19), (8, 19)], fill=AMBER if on else WHITE, stroke=INK)
    p.circle(8.5, 12, 1.8, fill=WHITE, stroke=INK, width=1.2)
    text(p, "01", 11.5, 9, 6, INK if on else GREY, 1.4)
    return p


def bus_scan(p):
    p.line([(2, 20), (22, 20)], TEAL, 2.2)
    for x in (5, 12, 19):
        p.line([(x, 16), (x, 20)], TEAL, 1.6)
        p.rect(x - 2.5, 12.5, 5, 4, 1, fill=LIGHT, stroke=INK, width=1.2)
    magnifier(Sub(p, 4, -1, 0.6), BLUE)
    return p


def modules_mgmt(p):
    for i, y in enumerate((3, 8, 13)):
        p.rect(2 + i, y, 14, 5, 1, fill=LIGHT, stroke=INK, width=1.4)
    gear(Sub(p, 11, 11, 0.5), ORANGE)
    return p


def sliders(p):
    for i, y in enumerate((6, 12, 18)):
        p.line([(3, y), (21, y)], GREY, 1.6)
        x = (15, 7, 12)[i]
        p.circle(x, y, 2.6, fill=BLUE, stroke=INK, width=1.2)
    return p


def wrench(p):
    p.line([(5, 19), (14, 10)], INK, 3.6)
    p.arc(16.5, 7.5, 4.5, -160, 110, INK, 2.6)
    return p


def lightning(p, colour=AMBER):
    p.polygon([(13, 2), (5, 13), (11, 13), (9, 22), (19, 9), (13, 9)], fill=colour, stroke=INK, width=1.4)
    return p


def meter(p, phases=1):
    p.rect(3, 2, 18, 20, 2, fill=WHITE, stroke=INK)
    p.rect(5, 4, 14, 5, 1, fill=INK)
    text(p, "0123"[:3], 6.4, 5, 3, GREEN, 0.9)
    lightning(Sub(p, 7, 10.5, 0.45))
    if phases == 3:
        for x in (15, 17, 19):
            p.line([(x, 12), (x, 20)], (BLUE, INK, ORANGE)[(x - 15) // 2], 1.3)
    return p


def pulse(p):
    p.line([(2, 17), (5, 17), (5, 7), (9, 7), (9, 17), (13, 17), (13, 7), (17, 7), (17, 17), (22, 17)], BLUE, 2)
    return p


def sine(p):
    pts = [(2 + i * 0.5, 12 - 6 * math.sin(i * 0.5 / 20 * 2 * math.pi)) for i in range(41)]
    p.line([(2, 20), (22, 20)], GREY, 1.2)
    p.line(pts, BLUE, 2)
    return p


def percent(p):
    text(p, "%", 5, 4, 16, BLUE, 2.4)
    return p


def sun(p, colour=AMBER):
    rays(p, 12, 12, 7.5, 10.5, range(0, 360, 45), colour)
    p.circle(12, 12, 5, fill=colour, stroke=INK, width=1.4)
    return p


def moon(p):
    p.circle(12, 12, 8.5, fill=AMBER, stroke=INK, width=1.4)
    p.circle(16, 9, 7, fill=WHITE)
    return p


def sun_horizon(p, rising=True):
    p.arc(12, 17, 6, 0, 180, AMBER, 3)
    rays(p, 12, 17, 8.5, 11, (30, 90, 150), AMBER)
    p.line([(2, 17), (22, 17)], INK)
    if rising:
        arrow(p, 12, 23, 12, 18.5, GREEN, 2, 2.5)
    else:
        arrow(p, 12, 18.5, 12, 23, ORANGE, 2, 2.5)
    return p


def drop(p, colour=BLUE):
    p.polygon([(12, 2)] + [(12 + 6.5 * math.cos(math.radians(a)), 15 - 6.5 * math.sin(math.radians(a)))
                           for a in range(20, -200, -20)], fill=colour, stroke=INK, width=1.4)
    return p


def cloud(p, label=None):
    for cx, cy, r in ((8, 14, 5), (13, 10, 6), (17, 14.5, 4.5)):
        p.circle(cx, cy, r, fill=LIGHT, stroke=INK, width=1.4)
    for cx, cy, r in ((8, 14, 3.8), (13, 10, 4.8), (17, 14.5, 3.3)):
        p.circle(cx, cy, r, fill=LIGHT)
    p.rect(7, 14, 11, 4.5, 0, fill=LIGHT)
    if label:
        text(p, label, 8, 11.5, 4.5, INK, 1.1)
    return p


def person(p, colour=BLUE, waves=False):
    p.circle(12, 6, 3.2, fill=colour, stroke=INK, width=1.2)
    p.polygon([(7, 21), (8, 12), (16, 12), (17, 21)], fill=colour, stroke=INK, width=1.2)
    if waves:
        p.arc(12, 12, 9, -40, 40, RED, 1.6)
        p.arc(12, 12, 9, 140, 220, RED, 1.6)
    return p


def hand(p, colour=(0xF5, 0xCB, 0xA7)):
    p.polygon([(7, 22), (5, 14), (6, 12), (8, 13), (8, 5), (10, 4), (11, 5), (11, 3), (13, 2), (14, 4), (14, 4.5),
               (16, 4), (17, 6), (17, 8), (19, 8), (19.5, 10), (19, 16), (16, 22)], fill=colour, stroke=INK,
              width=1.4)
    return p


def wind(p):
    p.line([(3, 8), (15, 8)], BLUE, 2)
    p.arc(15, 5, 3, -90, 150, BLUE, 2)
    p.line([(3, 13), (19, 13)], BLUE, 2)
    p.arc(19, 16, 3, -150, 90, BLUE, 2)
    p.line([(3, 18), (11, 18)], BLUE, 2)
    return p


def stethoscope(p):
    p.line([(6, 3), (6, 10)], INK, 1.8)
    p.line([(14, 3), (14, 10)], INK, 1.8)
    p.arc(10, 10, 4, 180, 360, INK, 1.8)
    p.line([(10, 14), (10, 17)], INK, 1.8)
    p.arc(15, 17, 5, 180, 360, INK, 1.8)
    p.circle(20, 14, 2.5, fill=TEAL, stroke=INK, width=1.2)
    return p


def scene(p, on=False):
    p.rect(2, 9, 20, 12, 1.5, fill=INK)
    p.polygon([(2, 4), (21, 2), (21.5, 6.5), (2.5, 8.5)], fill=WHITE, stroke=INK, width=1.4)
    for x in (6, 11, 16):
        p.line([(x, 3.5), (x + 2, 7.8)], INK, 1.6)
    star(Sub(p, 6, 9.5, 0.5), AMBER if on else GREY)
    return p


def star(p, colour=AMBER):
    pts = []
    for k in range(10):
        r = 10 if k % 2 == 0 else 4.2
        a = math.radians(90 + 36 * k)
        pts.append((12 + r * math.cos(a), 12.5 - r * math.sin(a)))
    p.polygon(pts, fill=colour, stroke=INK, width=1.2)
    return p


def group_cards(p, on=False, mark=None):
    p.rect(8, 2, 14, 13, 2, fill=LIGHT, stroke=GREY, width=1.4)
    p.rect(5, 5, 14, 13, 2, fill=LIGHT, stroke=GREY, width=1.4)
    p.rect(2, 8, 15, 14, 2, fill=(0xFF, 0xE4, 0x9A) if on else WHITE, stroke=INK)
    if on:  # the group is on
        p.circle(19, 5.5, 3.4, fill=GREEN, stroke=INK, width=1.2)
    if mark:
        mark(Sub(p, 2.8, 8.8, 0.55), on=on)
    return p


def follower(p, on=False):
    p.circle(7, 12, 4.5, fill=AMBER if on else WHITE, stroke=INK)
    p.circle(17, 12, 4.5, fill=AMBER if on else WHITE, stroke=INK)
    arrow(p, 9, 5, 15, 5, BLUE, 1.8, 2.5)
    arrow(p, 15, 19, 9, 19, BLUE, 1.8, 2.5)
    return p


def condition(p):
    p.polygon([(12, 2), (22, 12), (12, 22), (2, 12)], fill=SKY, stroke=INK)
    question(Sub(p, 6, 6, 0.5), INK)
    return p


def on_change(p):
    p.polygon([(12, 3), (21, 20), (3, 20)], stroke=BLUE, width=2.4)
    arrow(p, 12, 17, 12, 9, ORANGE, 2, 2.5)
    return p


def variable(p, on=False, system=False):
    p.rect(2, 4, 20, 16, 3, fill=(0xFF, 0xE4, 0x9A) if on else WHITE, stroke=INK)
    text(p, "x", 5, 6, 10, PURPLE, 2)
    p.line([(14, 10), (19, 10)], INK, 1.6)
    p.line([(14, 14), (19, 14)], INK, 1.6)
    if on:
        p.circle(19, 5, 3, fill=GREEN, stroke=INK, width=1.2)
    if system:
        corner(p, gear)
    return p


def text_flow(p, into=True):
    p.rect(2, 3, 14, 18, 2, fill=WHITE, stroke=INK)
    for y in (7, 11, 15):
        p.line([(5, y), (13, y)], GREY, 1.6)
    if into:
        arrow(p, 23, 17, 15, 17, GREEN, 2, 3)
    else:
        arrow(p, 13, 17, 22, 17, ORANGE, 2, 3)
    return p


def zone(p, menu=False):
    p.polygon([(3, 5), (15, 3), (21, 10), (18, 21), (5, 19)], fill=(0xD6, 0xEA, 0xD8), stroke=GREEN, width=1.8)
    p.circle(11, 11, 2.5, fill=GREEN)
    if menu:
        for y in (15, 18):
            p.line([(8, y), (15, y)], INK, 1.4)
    return p


def picture_frame(p):
    p.rect(2, 3, 20, 18, 1.5, fill=WHITE, stroke=INK)
    p.polygon([(4, 19), (10, 10), (14, 15), (16, 13), (20, 19)], fill=GREEN)
    p.circle(16.5, 7.5, 2, fill=AMBER)
    return p


def dashed_box(p):
    for x0, y0, x1, y1 in ((3, 3, 21, 3), (21, 3, 21, 21), (21, 21, 3, 21), (3, 21, 3, 3)):
        for k in range(4):
            a, b = k / 4.0, (k + 0.55) / 4.0
            p.line([(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a), (x0 + (x1 - x0) * b, y0 + (y1 - y0) * b)], PURPLE)
    return p



def sensor_waves(p):
    p.rect(7, 10, 10, 12, 2, fill=LIGHT, stroke=INK)
    p.circle(12, 14, 2, fill=TEAL)
    for r in (4, 7):
        p.arc(12, 10, r, 30, 150, TEAL, 1.8)
    return p


def plug_title(p):
    p.rect(6, 9, 12, 8, 2, fill=LIGHT, stroke=INK)
    p.line([(9, 9), (9, 4)], INK, 2)
    p.line([(15, 9), (15, 4)], INK, 2)
    p.line([(12, 17), (12, 22)], INK, 2)
    return p


def multi_sensor(p, co2=False):
    p.circle(12, 12, 9.5, fill=WHITE, stroke=INK)
    if co2:
        cloud(Sub(p, 3, 2.5, 0.75), "2")
    else:
        thermometer(Sub(p, 1, 5, 0.55), RED, 0.5)
        drop(Sub(p, 10.5, 5.5, 0.45))
        sun(Sub(p, 9.5, 12.5, 0.35))
    return p


def wallpaper_tile(p, subject):
    subject(p)
    return p


# --- names ---------------------------------------------------------------------
def _on(name):
    n = name.lower()
    return n.endswith(("on", "onico", "icoon", "alertico", "100")) or "iconon" in n or "onico" in n


KEYPADS = {"b": None, "vur": None, "zev": None, "ziq": None, "zul": None}

FIXED = {
    # program actions
    "addico": lambda p: plus(p), "addpng": lambda p: plus(p),
    "addressbook": address_book, "bookmarkaddico": port_add, "busscanico": bus_scan, "cameraico": camera,
    "changelog": lambda p: document(p, lines=4), "clockico": clock,
    "connectoffico": lambda p: plug(p, "off"), "connectonico": lambda p: plug(p, "on"),
    "connectretryico": lambda p: plug(p, "retry"), "copypng": copy_docs, "cutpng": scissors, "delico": trash,
    "earthtangoico": globe, "exittangoico": exit_door, "feldquinico": wrench, "helpico": help_sign,
    "holdactionoffico": lambda p: tag(p, False), "holdactiononico": lambda p: tag(p, True),
    "modulemgmt": modules_mgmt, "monitoringico": update_diagnosis, "newtangoico": lambda p: document(p, lines=0),
    "nextpng": lambda p: skip(p, True), "previouspng": lambda p: skip(p, False),
    "ohuvreadico": lambda p: transfer(p, False), "ohuvwriteico": lambda p: transfer(p, True),
    "oiffileico": lambda p: (document(p, lines=0), house(Sub(p, 6, 8, 0.5))),
    "opentangoico": folder, "pcactiveoffico": lambda p: pc_active(p, False),
    "pcactiveonico": lambda p: pc_active(p, True), "playpng": play, "stoppng": stop,
    "proptangoico": sliders, "radioico": speaker_station, "refreshico": repeat_arrows,
    "refreshyellow": lambda p: repeat_arrows(p, ORANGE), "saveastangoico": lambda p: (floppy(p), corner(p, pencil)),
    "savetangoico": floppy, "sdcard": sd_card, "simul2ico": restore_simulation,
    "simullogico": lambda p: (document(p), play(Sub(p, 11, 11, 0.5))),
    "templogico": lambda p: (document(p), thermometer(Sub(p, 10, 9, 0.55))),
    "thermometercold": lambda p: (thermometer(p, BLUE, 0.15), snowflake(Sub(p, 13, 0, 0.45))),
    "thermometerhot": lambda p: (thermometer(p, RED, 0.9), sun(Sub(p, 13, 0, 0.45))),
    "transformico": swap, "voiceico": microphone, "warning": warning, "warningico": warning,
    "questionico": lambda p: question(p, BLUE), "searchtangoico": magnifier, "searchloupe": magnifier,
    "virtualico": dashed_box, "newico": star, "clear": lambda p: cross(p, GREY), "delete": trash,
    "edit": pencil, "renamepen": pencil, "editcle": edit_sheet, "stethoico": stethoscope, "db9ico": db9,
    "rj45basicico": rj45, "handselected": hand, "interroaway": question, "interroawayfat": question,
    "interroawayfatgray": lambda p: question(p, GREY), "noxred": cross, "noxredgray": lambda p: cross(p, GREY),
    "yesvgreen": tick, "yesvgreengray": lambda p: tick(p, GREY), "defaultimg": picture_frame,
    "defaultico": module_box, "diicon": lambda p: module_box(p, SKY),
    # trees: titles and objects
    "outputico": lambda p: (module_box(p), arrow(p, 12, 16, 22, 16, ORANGE, 2.2, 3)),
    "inputico": lambda p: (module_box(p), arrow(p, 22, 16, 13, 16, GREEN, 2.2, 3)),
    "interfacetitleico": plug_title, "interfacemodbusico": network, "sensortitleico": sensor_waves,
    "tempsensortitleico": lambda p: thermometer(p, RED, 0.5), "ledtitleico": lambda p: led(p, True),
    "notiftitleico": lambda p: bell(p, True), "notifico": bell, "maisonico": house,
    "menumaison": lambda p: house(p, LIGHT, True), "etageico": stairs, "etageselectedico": lambda p: stairs(p, True),
    "pieceico": door, "pieceselectedico": lambda p: door(p, True), "zoneico": zone,
    "zoneicomenu": lambda p: zone(p, True), "ambico": scene, "sceneico": lambda p: scene(p, True),
    "conditionico": condition, "followerico": follower, "onchangeico": on_change, "varicooff": variable,
    "varicoon": lambda p: variable(p, True), "varsysico": lambda p: variable(p, system=True),
    "horlico": clock, "startuphorlico": lambda p: clock(p, power=True), "periodicico": calendar,
    "periodicicoon": lambda p: calendar(p, True), "sunico": sun, "moonico": moon,
    "sunriseico": lambda p: sun_horizon(p, True), "sunsetico": lambda p: sun_horizon(p, False),
    "settingsrougeico": lambda p: gear(p, RED), "settingsvertico": lambda p: gear(p, GREEN),
    "simuloffico": lambda p: (gear(p), stop(Sub(p, 7, 7, 0.42))),
    "simulonico": lambda p: (gear(p, GREEN), play(Sub(p, 7, 7, 0.42), AMBER)),
    "coolmaster": snowflake, "display": lambda p: screen(p, True),
    "screenlockonico": lambda p: padlock(p, True), "screenlockoffico": lambda p: padlock(p, False),
    # module families and IOs
    "ohuv02": master, "ohuv03": lambda p: master(p, "3"), "ohuv04": lambda p: master(p, "4"),
    "rsbusico": db9, "zw02ico": lambda p: (db9(p), badge(p, "2")), "modbusico": network,
    "modbus3ico": lambda p: (network(p), badge(p, "3")), "iremit": remote, "tkvoirico": remote,
    "dmxmoduleico": lambda p: dmx(p, True), "dmxonico": lambda p: dmx(p, True), "dmxoffico": dmx,
    "daliico": lambda p: dali(p, True), "dalionico": lambda p: dali(p, True), "dalioffico": dali,
    "razadazoico": meter, "trielecaico": lambda p: meter(p, 3), "in10vico": lambda p: ramp(p, 0, True),
    "inanalogico": sine, "inpercentico": percent, "pulseico": pulse, "obryx01": wind, "opyvlux": sun,
    "okyz01": multi_sensor, "okyz02": lambda p: multi_sensor(p, True), "okyz02co2": lambda p: cloud(p, "2"),
    "okyzhum": drop, "okyzlux": sun, "okyzpre": person, "okvo05humidityico": drop, "okvo05gestureico": hand,
    "okvo05videoico": camera, "okvo05videoicoon": lambda p: camera(p, True),
    "okvovidoutput": lambda p: screen(p, False, "video"),
    "t1ico": lambda p: thermometer(p, RED, 0.5, "1"), "t2ico": lambda p: thermometer(p, RED, 0.5, "2"),
    "tkvosensorico": lambda p: thermometer(p, ORANGE, 0.5), "oyoktemp": lambda p: thermometer(p, ORANGE, 0.6),
    "kusavenoa01": lambda p: (thermometer(p, RED, 0.5), corner(p, house)),
    "rtdsensorico": lambda p: thermometer(p, TEAL, 0.5), "rtdmoduleico": lambda p: (module_box(p), corner(p, flame)),
    "rtddeflecteurico": lambda p: radiator(p, True, True),
    "oyuk0xico": siren, "oyuk0xalertico": lambda p: siren(p, True),
    "qol02ico": lambda p: (module_box(p), corner(p, text_flow)), "qol03ico": lambda p: (module_box(p), badge(p, "3")),
    "textinico": lambda p: text_flow(p, True), "textoutico": lambda p: text_flow(p, False),
    "gsmico": antenna, "gsmin": antenna, "gsmout": lambda p: antenna(p, True),
    "ohoz": door_station, "ohozoffico": door_station, "ohozonico": lambda p: door_station(p, True),
    "stationico": speaker_station, "groupstationico": lambda p: speaker_station(p, True),
    "hoviz": lambda p: lcd_button(p, False, True), "jemvot": lambda p: lcd_button(p, True, True),
    "okvo0xinputico": lambda p: screen(p, False), "okvo0xinputicoon": lambda p: screen(p, True),
    "okvo0xoutputicooff": lambda p: screen(p, False, "video"), "okvo0xoutputicoon": lambda p: screen(p, True, "video"),
    "rgbwmoduleonico": rgbw, "rgbwouton": rgbw, "rgbwoutonico": rgbw, "rgbwoutoffico": lambda p: rgbw(p, False),
    "shuttermid": lambda p: shutter(p, "mid"), "ofoyl01": pendant,
    "hovizclock": lambda p: (lcd_button(p, False, True), corner(p, clock)),
    "jemvotclock": lambda p: (lcd_button(p, True, True), corner(p, clock)),
    "hovizfan": lambda p: (lcd_button(p, False, True), corner(p, fan, on=True)),
    "jemvotfan": lambda p: (lcd_button(p, True, True), corner(p, fan, on=True)),
    "hovizsound": lambda p: (lcd_button(p, False, True), corner(p, speaker, on=True)),
    "jemvotsound": lambda p: (lcd_button(p, True, True), corner(p, speaker, on=True)),
    "hoviztemp": lambda p: (lcd_button(p, False, True), corner(p, thermometer)),
    "jemvottemp": lambda p: (lcd_button(p, True, True), corner(p, thermometer)),
    "hovizicooff": lambda p: lcd_button(p, False, False), "hovizicoon": lambda p: lcd_button(p, False, True),
    "jemvotoutoff": lambda p: (lcd_button(p, True, False), corner(p, bulb)),
    "jemvotouton": lambda p: (lcd_button(p, True, True), corner(p, bulb, on=True)),
    "jemvotinoff": lambda p: (lcd_button(p, True, False), corner(p, tag)),
    "jemvotinon": lambda p: (lcd_button(p, True, True), corner(p, tag, on=True)),
    "ohuv02accessoffblack": lambda p: key(p, INK),
}

# name patterns, tried in order: (regular expression, drawing of the match)
PATTERNS = [
    (r"(b|vur|zul|zev|ziq)(\d)(ico|but|led)?(on|off)$",
     lambda m: lambda p: keypad(p, int(m.group(2)), m.group(4) == "on", (m.group(3) or "") == "led")),
    (r"ozqspeed(\d)$", lambda m: lambda p: fan(p, True, int(m.group(1)))),
    (r"fan(heat|cool)speed(\d)$",
     lambda m: lambda p: fan(p, True, int(m.group(2)), RED if m.group(1) == "heat" else BLUE)),
    (r"(kew|ofumz)0?(\d+)(ico)?(on|off)$", lambda m: lambda p: contacts(p, int(m.group(2)), m.group(4) == "on")),
    (r"oyok0?(\d)in(on|off)$", lambda m: lambda p: contacts(p, int(m.group(1)), m.group(2) == "on")),
    (r"ohuv02kew(on|off)$", lambda m: lambda p: contacts(p, 4, m.group(1) == "on")),
    (r"(ohuv02)?(torbip|kuj)(ico)?(on|off)$", lambda m: lambda p: relay(p, m.group(4) == "on", True)),
    (r"(ohuv02)?(tormon|oxj)(tempo)?(on|off)$",
     lambda m: lambda p: relay(p, m.group(4) == "on", False, bool(m.group(3)))),
    (r"(ohuv02)?led(ico)?(on|off)$", lambda m: lambda p: led(p, m.group(3) == "on")),
    (r"(oxw01)?dim(ico)?(000|100)$", lambda m: lambda p: dimmer(p, int(m.group(3)))),
    (r"(ohuv02)?out10v(ico)?(000|100)$", lambda m: lambda p: ramp(p, int(m.group(3)))),
    (r"ampliico(on|off)$", lambda m: lambda p: speaker(p, m.group(1) == "on")),
    (r"(ohuv02)?wyz(jo)?(ico)?(up|down|off)$", lambda m: lambda p: shutter(p, m.group(4))),
    (r"foykico(up|down)$", lambda m: lambda p: shutter(p, m.group(1))),
    (r"foyico(on|off)$", lambda m: lambda p: pendant(p, m.group(1) == "on")),
    (r"fan(on|off)$", lambda m: lambda p: fan(p, m.group(1) == "on")),
    (r"oqafico(on|off)$", lambda m: lambda p: radiator(p, m.group(1) == "on")),
    (r"owej(on|off)$", lambda m: lambda p: (thermometer(p, RED if m.group(1) == "on" else BLUE,
                                                       0.85 if m.group(1) == "on" else 0.2),
                                           corner(p, flame, on=m.group(1) == "on"))),
    (r"ruzico(on|off)$", lambda m: lambda p: person(p, RED if m.group(1) == "on" else GREY, m.group(1) == "on")),
    (r"irico(on|off)$", lambda m: lambda p: ir_receiver(p, m.group(1) == "on")),
    (r"jyw01ico(on|off)$", lambda m: lambda p: gateway(p, m.group(1) == "on")),
    (r"ohuv02access(on|off)$", lambda m: lambda p: (key(p, AMBER if m.group(1) == "on" else GREY),
                                                   rays(p, 7, 12, 6, 8, (90, 135, 180), GREEN) if m.group(
                                                       1) == "on" else None)),
    (r"memo(dmx|dalihw|dali|dim|follow|rgbw|sound|wyz)?(on|off)ico$",
     lambda m: lambda p: group_cards(p, m.group(2) == "on", {
         None: bulb, "dmx": dmx, "dalihw": dali, "dali": dali, "dim": lambda q, on: dimmer(q, 100 if on else 0),
         "follow": follower, "rgbw": rgbw, "sound": speaker,
         "wyz": lambda q, on: shutter(q, "up" if on else "down", False)}[m.group(1)])),
]


def draw(name):
    """The picture of an icon resource, by its name without the prefix."""
    key = name.lower()
    p = Picture()
    if key in FIXED:
        FIXED[key](p)
        return p
    for pattern, maker in PATTERNS:
        m = re.match(pattern, key)
        if m:
            maker(m)(p)
            return p
    raise KeyError(name)


def write_set(root, qrc_name, icons, svg_root=None):
    """Writes each (prefix, name, size) icon as icons/<name>.png under root,
    its SVG under svg_root (resources/pictograms by default), and
    root/<qrc_name> naming them."""
    import os
    svg_root = svg_root or os.path.join("resources", "pictograms")
    sections = {}
    for prefix, name, size in icons:
        file = "icons/%s.png" % name.lower()
        draw(name).write(os.path.join(root, file), size, svg_path=os.path.join(svg_root, name + ".svg"))
        sections.setdefault(prefix, []).append('        <file alias="%s">%s</file>' % (name, file))
    with open(os.path.join(root, qrc_name), "w") as f:
        f.write("<RCC>\n")
        for prefix, files in sections.items():
            f.write('    <qresource prefix="%s">\n' % prefix + "\n".join(files) + "\n    </qresource>\n")
        f.write("</RCC>\n")
