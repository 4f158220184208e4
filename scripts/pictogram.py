"""A small vector painter for the program's pictograms: a picture is a list of
strokes and fills on a 24 x 24 grid, written as SVG and rendered to PNG at any
size with anti-aliased edges (each pixel is shaded by its signed distance to
the shape). Only the standard library is used, so the pictures can be drawn
again on any machine with Python 3."""
import math
import os

from pngfile import write_png

GRID = 24.0
STROKE = 2.0

# One palette for every picture: a dark ink for outlines, and a few colours
# that carry meaning (lit, running, warm, cold, alarm).
INK = (0x2B, 0x3A, 0x4A)
GREY = (0x9A, 0xA5, 0xB1)
LIGHT = (0xE6, 0xEC, 0xF1)
WHITE = (0xFF, 0xFF, 0xFF)
BLUE = (0x2F, 0x7F, 0xC1)
SKY = (0x8C, 0xC4, 0xEC)
GREEN = (0x3A, 0xA6, 0x5B)
RED = (0xD2, 0x45, 0x3A)
AMBER = (0xF2, 0xB1, 0x34)
ORANGE = (0xE6, 0x7E, 0x22)
PURPLE = (0x8E, 0x5B, 0xB5)
TEAL = (0x1A, 0x9C, 0x8C)


def _hex(colour):
    return "#%02x%02x%02x" % colour


def _seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _inside(px, py, pts):
    inside = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            inside = not inside
    return inside


class Shape:
    """One element: a signed distance (negative inside), a bounding box and its SVG."""

    def __init__(self, sdf, box, svg, colour, opacity=1.0):
        self.sdf, self.box, self.svg, self.colour, self.opacity = sdf, box, svg, colour, opacity


class Picture:
    def __init__(self, width=GRID, height=GRID):
        self.width, self.height = width, height
        self.shapes = []

    # --- elements -----------------------------------------------------------
    def line(self, pts, colour=INK, width=STROKE, opacity=1.0):
        pts = list(pts)
        half = width / 2.0
        segs = list(zip(pts, pts[1:])) or [(pts[0], pts[0])]

        def sdf(x, y):
            return min(_seg_dist(x, y, a[0], a[1], b[0], b[1]) for a, b in segs) - half

        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        d = "M" + " L".join("%g %g" % p for p in pts)
        svg = ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
               'stroke-linejoin="round"%s/>' % (d, _hex(colour), width, _op(opacity)))
        self.shapes.append(Shape(sdf, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), svg,
                                 colour, opacity))
        return self

    def polygon(self, pts, fill=None, stroke=None, width=STROKE, opacity=1.0):
        pts = list(pts)
        if fill is not None:
            def sdf(x, y):
                d = min(_seg_dist(x, y, *pts[i], *pts[(i + 1) % len(pts)]) for i in range(len(pts)))
                return -d if _inside(x, y, pts) else d

            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            svg = '<polygon points="%s" fill="%s"%s/>' % (" ".join("%g,%g" % p for p in pts), _hex(fill),
                                                          _op(opacity))
            self.shapes.append(Shape(sdf, (min(xs), min(ys), max(xs), max(ys)), svg, fill, opacity))
        if stroke is not None:
            self.line(pts + [pts[0]], stroke, width, opacity)
        return self

    def circle(self, cx, cy, r, fill=None, stroke=None, width=STROKE, opacity=1.0):
        if fill is not None:
            svg = '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, _hex(fill), _op(opacity))
            self.shapes.append(Shape(lambda x, y: math.hypot(x - cx, y - cy) - r,
                                     (cx - r, cy - r, cx + r, cy + r), svg, fill, opacity))
        if stroke is not None:
            half = width / 2.0
            svg = ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="%g"%s/>'
                   % (cx, cy, r, _hex(stroke), width, _op(opacity)))
            self.shapes.append(Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half,
                                     (cx - r - half, cy - r - half, cx + r + half, cy + r + half), svg, stroke,
                                     opacity))
        return self

    def rect(self, x, y, w, h, radius=0.0, fill=None, stroke=None, width=STROKE, opacity=1.0):
        cx, cy, hw, hh = x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0
        radius = min(radius, hw, hh)

        def box_sdf(px, py):
            qx, qy = abs(px - cx) - (hw - radius), abs(py - cy) - (hh - radius)
            return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius

        attrs = 'x="%g" y="%g" width="%g" height="%g" rx="%g"' % (x, y, w, h, radius)
        if fill is not None:
            self.shapes.append(Shape(box_sdf, (x, y, x + w, y + h),
                                     '<rect %s fill="%s"%s/>' % (attrs, _hex(fill), _op(opacity)), fill, opacity))
        if stroke is not None:
            half = width / 2.0
            svg = '<rect %s fill="none" stroke="%s" stroke-width="%g"%s/>' % (attrs, _hex(stroke), width,
                                                                               _op(opacity))
            self.shapes.append(Shape(lambda px, py: abs(box_sdf(px, py)) - half,
                                     (x - half, y - half, x + w + half, y + h + half), svg, stroke, opacity))
        return self

    def arc(self, cx, cy, r, start, end, colour=INK, width=STROKE, opacity=1.0):
        """An arc from angle start to end in degrees, counter-clockwise from
        three o'clock as the eye sees it (y grows downwards on the grid)."""
        half = width / 2.0
        a0, a1 = math.radians(start), math.radians(end)
        p0 = (cx + r * math.cos(a0), cy - r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy - r * math.sin(a1))
        span = (end - start) % 360.0 or 360.0

        def sdf(x, y):
            ang = math.degrees(math.atan2(cy - y, x - cx))
            if (ang - start) % 360.0 <= span:
                return abs(math.hypot(x - cx, y - cy) - r) - half
            return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - half

        large = 1 if span > 180 else 0
        svg = ('<path d="M%g %g A%g %g 0 %d 0 %g %g" fill="none" stroke="%s" stroke-width="%g" '
               'stroke-linecap="round"%s/>' % (p0[0], p0[1], r, r, large, p1[0], p1[1], _hex(colour), width,
                                                _op(opacity)))
        self.shapes.append(Shape(sdf, (cx - r - half, cy - r - half, cx + r + half, cy + r + half), svg, colour,
                                 opacity))
        return self

    # --- output -------------------------------------------------------------
    def svg(self, background=None):
        body = []
        if background is not None:
            body.append('<rect width="%g" height="%g" fill="%s"/>' % (self.width, self.height, _hex(background)))
        body += [s.svg for s in self.shapes]
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g" width="%g" height="%g">\n  %s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, "\n  ".join(body)))

    def render(self, width, height=None, background=None):
        """Rows of (r, g, b, a) pixels at the given size, over a background
        colour or a function of the pixel (x, y) giving one."""
        height = height or width
        sx, sy = width / self.width, height / self.height
        scale = min(sx, sy)
        if background is None:
            px = [[[0.0, 0.0, 0.0, 0.0] for _ in range(width)] for _ in range(height)]
        elif callable(background):  # a colour for each pixel, as a gradient
            px = [[[c / 255.0 for c in background(i, j)] + [1.0] for i in range(width)] for j in range(height)]
        else:
            px = [[[c / 255.0 for c in background] + [1.0] for _ in range(width)] for _ in range(height)]
        for shape in self.shapes:
            x0, y0, x1, y1 = shape.box
            i0, i1 = max(0, int(math.floor(x0 * sx)) - 1), min(width, int(math.ceil(x1 * sx)) + 1)
            j0, j1 = max(0, int(math.floor(y0 * sy)) - 1), min(height, int(math.ceil(y1 * sy)) + 1)
            colour = [c / 255.0 for c in shape.colour]
            for j in range(j0, j1):
                gy = (j + 0.5) / sy
                row = px[j]
                for i in range(i0, i1):
                    cover = 0.5 - shape.sdf((i + 0.5) / sx, gy) * scale
                    if cover <= 0.0:
                        continue
                    alpha = min(1.0, cover) * shape.opacity
                    dst = row[i]
                    out_a = alpha + dst[3] * (1.0 - alpha)
                    for k in range(3):
                        dst[k] = (colour[k] * alpha + dst[k] * dst[3] * (1.0 - alpha)) / out_a
                    dst[3] = out_a
        return [[tuple(int(round(c * 255)) for c in p) for p in row] for row in px]

    def write(self, png_path, width, height=None, svg_path=None, background=None):
        os.makedirs(os.path.dirname(png_path) or ".", exist_ok=True)
        write_png(png_path, self.render(width, height, background))
        if svg_path:
            os.makedirs(os.path.dirname(svg_path) or ".", exist_ok=True)
            with open(svg_path, "w") as f:
                f.write(self.svg(background))


def _op(opacity):
    return "" if opacity >= 1.0 else ' opacity="%g"' % opacity
