"""Tiny SVG writer shared by every sprite family.

Everything the game rasterises goes through SDL2_image's SVG reader, which handles paths, basic shapes,
groups with transforms and linear/radial gradients, but no filters, masks, clip paths or text. Gradients
are always written in user space so they never collapse to a flat fill.
"""

import math

# The shared palette (see assets/sprites/STYLE.md).
P = {
    "ink": "#3b2416",  # outline, a warm near-black brown
    "ink_soft": "#6b4630",
    "tea": "#a8431c",
    "tea_dark": "#6e260c",
    "tea_light": "#d9743a",
    "brass": "#c9962e",
    "brass_dark": "#8a5f14",
    "brass_light": "#f2d27a",
    "glass": "#e8f4f6",
    "glass_edge": "#9fc3cc",
    "tile": "#2f6f9e",
    "tile_dark": "#1d4a6e",
    "tile_light": "#7fb6da",
    "cream": "#fbefd6",
    "paper": "#f6e6c4",
    "wood": "#9a5b32",
    "wood_dark": "#64361b",
    "wood_light": "#c88a55",
    "green": "#4f8f3a",
    "green_dark": "#2f5e22",
    "red": "#c8382c",
    "red_dark": "#8a1f17",
    "white": "#ffffff",
    "shadow": "#2a170c",
    "gold": "#e0b13c",
    "gold_dark": "#9a6a10",
    "silver": "#c9d0d6",
    "silver_dark": "#7d8790",
}

INK_W = 3.0  # outline width at a 128-unit canvas; scale with the drawing


def f(v):
    """Shortest readable number text for coordinates."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{f(v)}"')
    return " ".join(out)


def mix(c1, c2, t):
    """Blend two #rrggbb colours, t=0 gives c1."""
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#1a0d05", t)


class Doc:
    """One SVG document: a view box, gradient definitions and a body."""

    def __init__(self, w, h, size=None):
        self.w, self.h = w, h
        # size: the picture's width and height in the scene when they differ from the view box (one repeat
        # of a pattern, stretched as the whole pattern was)
        self.size = size
        self.defs = []
        self.body = []
        self.n = 0
        # flat: gradients collapse to their middle colour (for many small repeated pieces)
        self.flat = False

    def _id(self):
        self.n += 1
        return f"g{self.n}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            o = f' stop-opacity="{f(op)}"' if op is not None else ""
            out.append(f'<stop offset="{f(off)}%" stop-color="{col}"{o}/>')
        return "".join(out)

    def lin(self, stops, x1, y1, x2, y2):
        if self.flat:
            return stops[len(stops) // 2][1]
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
            f'x2="{f(x2)}" y2="{f(y2)}">{self._stops(stops)}</linearGradient>'
        )
        return f"url(#{gid})"

    def vlin(self, top, bottom, y1, y2, mid=None):
        """Top-lit vertical gradient from y1 to y2."""
        st = [(0, top), (100, bottom)] if mid is None else [(0, top), (50, mid), (100, bottom)]
        return self.lin(st, 0, y1, 0, y2)

    def hlin(self, left, right, x1, x2, mid=None):
        st = [(0, left), (100, right)] if mid is None else [(0, left), (45, mid), (100, right)]
        return self.lin(st, x1, 0, x2, 0)

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        if self.flat:
            return stops[len(stops) // 2][1]
        gid = self._id()
        foc = ""
        if fx is not None:
            foc = f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"'
            f"{foc}>{self._stops(stops)}</radialGradient>"
        )
        return f"url(#{gid})"

    def ball(self, base, cx, cy, r):
        """Soft shading of a round thing lit from the upper left."""
        return self.rad([(0, light(base, 0.45)), (60, base), (100, dark(base, 0.25))], cx, cy, r * 1.25,
                        cx - r * 0.4, cy - r * 0.45)

    def add(self, *parts):
        for p in parts:
            if p:
                self.body.append(p)
        return self

    def text(self):
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        if self.size:
            w, h = (f"{v:.4f}".rstrip("0").rstrip(".") for v in self.size)
            dims = f'width="{w}" height="{h}" viewBox="0 0 {f(self.w)} {f(self.h)}" preserveAspectRatio="none"'
        else:
            dims = f'width="{f(self.w)}" height="{f(self.h)}" viewBox="0 0 {f(self.w)} {f(self.h)}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {dims}>{d}{"".join(self.body)}</svg>\n'



# ---- shapes ---------------------------------------------------------------------------------------


def _paint(fill, stroke, sw, op, extra):
    a = {"fill": fill if fill is not None else "none"}
    if stroke:
        a["stroke"] = stroke
        a["stroke_width"] = sw
        a["stroke_linejoin"] = "round"
        a["stroke_linecap"] = "round"
    if op is not None:
        a["opacity"] = op
    a.update(extra)
    return attrs(**a)


def rect(x, y, w, h, fill=None, rx=0, stroke=None, sw=INK_W, op=None, **extra):
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {_paint(fill, stroke, sw, op, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=INK_W, op=None, **extra):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {_paint(fill, stroke, sw, op, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=INK_W, op=None, **extra):
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
        f"{_paint(fill, stroke, sw, op, extra)}/>"
    )


def path(d, fill=None, stroke=None, sw=INK_W, op=None, **extra):
    return f'<path d="{d}" {_paint(fill, stroke, sw, op, extra)}/>'


def poly(pts, fill=None, stroke=None, sw=INK_W, op=None, **extra):
    s = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    return f'<polygon points="{s}" {_paint(fill, stroke, sw, op, extra)}/>'


def line(x1, y1, x2, y2, stroke, sw=INK_W, op=None):
    return (
        f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
        f"{_paint(None, stroke, sw, op, {})}/>"
    )


def group(parts, transform=None, op=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{f(op)}"' if op is not None else ""
    return f"<g{t}{o}>{''.join(p for p in parts if p)}</g>"


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def petals(cx, cy, r, n, fill, stroke=None, sw=1.5, rx=None, ry=None, rot=0):
    """A flower of n elliptic petals around a centre."""
    rx = rx if rx is not None else r * 0.32
    ry = ry if ry is not None else r * 0.55
    out = []
    for i in range(n):
        a = rot + i * 360 / n
        out.append(
            f'<ellipse cx="{f(cx)}" cy="{f(cy - r * 0.5)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'transform="rotate({f(a)} {f(cx)} {f(cy)})" {_paint(fill, stroke, sw, None, {})}/>'
        )
    return "".join(out)


def highlight(cx, cy, rx, ry, op=0.45, rot=-25):
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" opacity="{f(op)}" '
        f'transform="rotate({f(rot)} {f(cx)} {f(cy)})"/>'
    )


def shadow(cx, cy, rx, ry, op=0.22):
    return ellipse(cx, cy, rx, ry, fill=P["shadow"], op=op)


def evil_eye(cx, cy, r):
    """The blue glass charm: navy, white, light blue, black pupil."""
    return "".join(
        [
            circle(cx, cy, r, fill="#1f4fa8", stroke=P["ink"], sw=max(0.8, r * 0.08)),
            circle(cx, cy, r * 0.7, fill="#ffffff"),
            circle(cx, cy, r * 0.48, fill="#5fb4e8"),
            circle(cx, cy, r * 0.24, fill="#10131c"),
            circle(cx - r * 0.3, cy - r * 0.32, r * 0.12, fill="#ffffff", op=0.8),
        ]
    )


def sun(cx, cy, r, fill="#f4c21c", n=21):
    pts = star_pts(cx, cy, r, r * 0.7, n)
    return poly(pts, fill=fill) + circle(cx, cy, r * 0.62, fill=fill)


def small_flower(cx, cy, r, petal, centre="#f2c84b"):
    return petals(cx, cy, r, 5, petal, P["ink"], max(0.6, r * 0.1)) + circle(cx, cy, r * 0.28, fill=centre)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 {large} 1 {f(x1)} {f(y1)}"


def seeded(name):
    """A stable small integer from a text, for variations that must not change between runs."""
    h = 2166136261
    for ch in name.encode():
        h = ((h ^ ch) * 16777619) & 0xFFFFFFFF
    return h
