"""The table's objects, each drawn from one base shape and a finish.

A finish (plain, gold, silver, porcelain, evil eye, flowers, gems, flags, stripes, ...) changes the
colours and puts a motif on the object's decoration band; the silhouette never changes, so a skin fits the
slot, the hit area and the liquid sprites of the object it repaints. The shapes here are shared by the skins
and by the scene's default art. Each drawer returns the layers of one image slot.
"""

import math

from svg import P, circle, dark, ellipse, evil_eye, group, highlight, light, line, path, petals, poly, rect
from svg import shadow, small_flower, star_pts, sun
from svg import f as F

INK = P["ink"]

# Geometry shared with the liquid sprites (recipes.py): the tea glass and the glass with a handle.
ZIMBREL_W, ZIMBREL_H = 100, 140
ZIMBREL_OUTLINE = "M16 10 L84 10 C80 34 66 52 66 72 C66 90 80 98 78 116 C77 126 68 130 50 130 C32 130 23 126 22 116 C20 98 34 90 34 72 C34 52 20 34 16 10Z"
ZIMBREL_LIQUID = "M21 16 L79 16 C75 36 62 52 62 72 C62 90 75 98 73 115 C72 122 65 125 50 125 C35 125 28 122 27 115 C25 98 38 90 38 72 C38 52 25 36 21 16Z"
HANDLE_W, HANDLE_H = 130, 140
HANDLE_OUTLINE = "M14 14 L90 14 L86 122 C86 128 80 132 72 132 L32 132 C24 132 18 128 18 122Z"
HANDLE_LIQUID = "M20 20 L84 20 L80 120 C80 124 76 126 70 126 L34 126 C28 126 24 124 24 120Z"


class Finish:
    def __init__(self, name):
        n = name
        self.name = n
        self.base = "#b8703a"  # copper, the default metal of kettles and samovars
        self.accent = P["brass"]
        self.motif = None
        self.glass = False
        if "gold" in n:
            self.base, self.accent = "#e0b13c", "#fff0b0"
        if "silver" in n:
            self.base, self.accent = "#c9d0d6", "#ffffff"
        if "porcelain" in n:
            self.base, self.accent, self.motif = "#f6f4ef", "#2f5fa8", "porcelain"
        if "evil_eye" in n:
            self.base, self.accent, self.motif = "#2f5fa8", "#f6f4ef", "evil_eye"
        if "flower" in n:
            self.motif = "flower"
            if "gold" not in n and "porcelain" not in n and "sun" not in n:
                self.base, self.accent = "#f3e6d0", "#c8386a"
        if "golden_flower" in n or "gold_flower" in n:
            self.base, self.accent, self.motif = "#7a2a3a", "#e0b13c", "gold_flower"
        if "sun_flower" in n:
            self.base, self.accent, self.motif = "#3f6a3a", "#f4c21c", "sun_flower"
        if "kurdistan" in n:
            self.base, self.accent, self.motif = "#f6f4ef", "#e0b13c", "kurdistan"
        if "iraq" in n:
            self.base, self.accent, self.motif = "#f6f4ef", "#1c1c1f", "iraq"
        if "jems" in n or "gems" in n:
            self.motif = "gems"
            self.gem = "#2f7fd8" if "blue" in n else ("#d8283a" if "red" in n else ("#2fae5a" if "green" in n else "#c8386a"))
            if "gas_stove" in n:
                self.base = "#3f8a4a"
        if "strawberry" in n:
            self.base, self.accent, self.motif = "#f7d3da", "#d8283a", "strawberry"
        if "stripes" in n:
            self.base, self.accent, self.motif = "#f6f4ef", "#2f6f9e", "stripes"
        if "blue_pattern" in n:
            self.base, self.accent, self.motif = "#f6f4ef", "#2f5fa8", "porcelain"
        if n.endswith("_red") or "red_0" in n or n == "red" or "_red_" in n + "_":
            if self.motif is None:
                self.base = "#c8382c"
        if n.endswith("_blue") or "blue_color" in n:
            self.base = "#3f7fb8"
        if n.endswith("_green"):
            self.base = "#3f8a4a"
        if "peach" in n:
            self.base = "#f2b48a"
        if "marble" in n:
            self.base, self.motif = "#ece8e2", "marble"
        if "plain" in n:
            self.base, self.accent = "#f6f4ef", "#d6d0c4"

    def body_fill(self, d, x1, x2):
        b = self.base
        return d.hlin(light(b, 0.35), dark(b, 0.3), x1, x2, b)


def motif(d, fin, cx, cy, w, h):
    """The decoration band's contents, centred on (cx, cy) within w x h."""
    m = fin.motif
    out = []
    if m == "evil_eye":
        r = min(h * 0.42, w * 0.14)
        for k in (-1, 0, 1):
            out.append(evil_eye(cx + k * w * 0.3, cy, r * (1.15 if k == 0 else 0.8)))
    elif m in ("flower", "gold_flower", "sun_flower", "porcelain"):
        petal = {"flower": "#d9577a", "gold_flower": "#e0b13c", "sun_flower": "#f4c21c", "porcelain": "#2f5fa8"}[m]
        centre = {"flower": "#f2c84b", "gold_flower": "#fff0b0", "sun_flower": "#6b3a1c", "porcelain": "#7fb6da"}[m]
        r = min(h * 0.42, w * 0.16)
        for k in (-1, 0, 1):
            out.append(small_flower(cx + k * w * 0.32, cy, r * (1.1 if k == 0 else 0.8), petal, centre))
        if m == "porcelain":
            out.append(path(f"M{F(cx - w * 0.48)} {F(cy + h * 0.45)} Q{F(cx)} {F(cy + h * 0.1)} {F(cx + w * 0.48)} {F(cy + h * 0.45)}",
                            stroke="#2f5fa8", sw=2))
    elif m == "kurdistan":
        hb = h / 3
        out += [rect(cx - w / 2, cy - h / 2, w, hb, fill="#d8283a"), rect(cx - w / 2, cy - h / 2 + hb, w, hb, fill="#ffffff"),
                rect(cx - w / 2, cy - h / 2 + 2 * hb, w, hb, fill="#2f9a4a"), sun(cx, cy, hb * 0.9)]
    elif m == "iraq":
        hb = h / 3
        out += [rect(cx - w / 2, cy - h / 2, w, hb, fill="#d8283a"), rect(cx - w / 2, cy - h / 2 + hb, w, hb, fill="#ffffff"),
                rect(cx - w / 2, cy - h / 2 + 2 * hb, w, hb, fill="#1c1c1f")]
        for k in (-1, 0, 1):
            out.append(poly(star_pts(cx + k * w * 0.18, cy, hb * 0.36, hb * 0.15), fill="#2f8a3a"))
    elif m == "gems":
        r = min(h * 0.36, w * 0.1)
        for k in range(-2, 3):
            x = cx + k * w * 0.2
            out.append(poly([(x, cy - r), (x + r * 0.8, cy), (x, cy + r), (x - r * 0.8, cy)],
                            fill=fin.gem if k % 2 == 0 else P["gold"], stroke=INK, sw=1.5))
            out.append(poly([(x, cy - r * 0.6), (x + r * 0.3, cy - r * 0.1), (x, cy)], fill="#ffffff", op=0.6))
    elif m == "strawberry":
        r = min(h * 0.4, w * 0.13)
        for k in (-1, 0, 1):
            x = cx + k * w * 0.3
            out.append(path(f"M{F(x - r)} {F(cy - r * 0.4)} Q{F(x)} {F(cy - r * 1.1)} {F(x + r)} {F(cy - r * 0.4)} Q{F(x + r * 0.8)} {F(cy + r)} {F(x)} {F(cy + r * 1.2)} Q{F(x - r * 0.8)} {F(cy + r)} {F(x - r)} {F(cy - r * 0.4)}Z",
                            fill="#d8283a", stroke=INK, sw=1.5))
            out.append(petals(x, cy - r * 0.6, r * 0.6, 4, "#4f9a3a", None, 1))
            out += [circle(x + dx * r * 0.35, cy + dy * r * 0.35, r * 0.07, fill="#f7e27a") for dx, dy in ((-1, 0), (1, 0.4), (0, 1.2), (0.2, -0.2))]
    elif m == "stripes":
        n = 7
        for i in range(n):
            if i % 2 == 0:
                out.append(rect(cx - w / 2 + i * w / n, cy - h / 2, w / n, h, fill=fin.accent))
    elif m == "marble":
        for i in range(4):
            out.append(path(f"M{F(cx - w / 2 + i * w / 4)} {F(cy - h / 2)} q{F(w / 10)} {F(h / 3)} {F(w / 14)} {F(h / 2)} t{F(w / 8)} {F(h / 2)}",
                            stroke="#b8b0a6", sw=2, op=0.8))
    return group(out)


def band(d, fin, cx, cy, w, h):
    """A coloured band with the finish's motif; nothing for a plain finish."""
    if fin.motif is None and "gold" not in fin.name and "silver" not in fin.name:
        return rect(cx - w / 2, cy - h / 2, w, h * 0.18, fill=fin.accent, op=0.9)
    parts = [rect(cx - w / 2, cy - h / 2, w, h, fill=light(fin.base, 0.25) if fin.motif not in ("kurdistan", "iraq") else "none"),
             motif(d, fin, cx, cy, w, h),
             line(cx - w / 2, cy - h / 2, cx + w / 2, cy - h / 2, fin.accent, 3),
             line(cx - w / 2, cy + h / 2, cx + w / 2, cy + h / 2, fin.accent, 3)]
    return group(parts)


# ---- kettle (200 x 200): slot 0 body, slot 1 lid -----------------------------------------------


def kettle(d, fin, slot):
    if slot == 1:
        return group([
            path("M70 62 Q100 40 130 62Z", fill=fin.body_fill(d, 70, 130), stroke=INK, sw=4),
            rect(64, 58, 72, 10, fill=light(fin.base, 0.1), rx=5, stroke=INK, sw=3.5),
            circle(100, 40, 9, fill=d.ball(fin.accent, 100, 40, 9), stroke=INK, sw=3),
        ])
    body = "M60 68 L140 68 C176 84 184 132 166 160 C154 178 46 178 34 160 C16 132 24 84 60 68Z"
    return group([
        shadow(100, 182, 70, 8),
        path("M150 90 C196 84 196 150 160 156", stroke=INK, sw=12),
        path("M150 90 C190 84 190 148 160 156", stroke=fin.accent, sw=6),
        path("M46 124 C18 114 14 80 2 52 L16 46 C30 72 38 92 58 102Z", fill=fin.body_fill(d, 2, 58), stroke=INK, sw=4),
        path(body, fill=fin.body_fill(d, 24, 180), stroke=INK, sw=4.5),
        band(d, fin, 100, 124, 128, 30),
        path("M44 164 Q100 176 156 164", stroke=dark(fin.base, 0.35), sw=4),
        highlight(66, 104, 9, 20, 0.45),
    ])


def chinese_kettle(d, fin, slot):
    clay = "#8a4a2a" if fin.motif is None else fin.base
    if slot == 1:
        return group([ellipse(100, 66, 34, 9, fill=light(clay, 0.1), stroke=INK, sw=3.5),
                      circle(100, 52, 9, fill=d.ball(clay, 100, 52, 9), stroke=INK, sw=3)])
    return group([
        shadow(100, 180, 66, 8),
        path("M150 96 C190 92 188 150 156 150", stroke=INK, sw=11),
        path("M150 96 C186 92 184 148 156 150", stroke=light(clay, 0.2), sw=5),
        path("M48 118 C30 108 22 92 12 84 L20 78 C32 88 42 98 56 104Z", fill=clay, stroke=INK, sw=4),
        path("M62 70 L138 70 C174 84 180 140 160 162 C148 176 52 176 40 162 C20 140 26 84 62 70Z", fill=d.hlin(light(clay, 0.3), dark(clay, 0.3), 26, 176, clay), stroke=INK, sw=4.5),
        path("M52 120 Q100 132 148 120", stroke=light(clay, 0.35), sw=3),
        small_flower(100, 140, 10, "#e8d6b0", "#c8382c"),
        highlight(64, 104, 8, 18, 0.35),
    ])


# ---- samovar (240 x 320): slot 0 body with tap, slot 1 crown and teapot -------------------------


def samovar(d, fin, slot):
    if slot == 1:
        pot = "#f6f4ef" if fin.motif in (None, "gems") else light(fin.base, 0.2)
        return group([
            path("M96 40 L144 40 L150 62 L90 62Z", fill=fin.body_fill(d, 90, 150), stroke=INK, sw=3.5),
            path("M76 62 L164 62 C176 76 172 96 156 104 L84 104 C68 96 64 76 76 62Z", fill=d.hlin("#ffffff", dark(pot, 0.2), 66, 176, pot), stroke=INK, sw=4),
            path("M78 76 C62 74 52 62 42 50 L50 46 C58 56 66 64 80 66Z", fill=d.hlin("#ffffff", dark(pot, 0.2), 42, 80, pot), stroke=INK, sw=3),
            small_flower(120, 84, 10, fin.accent if fin.motif else "#d9577a", "#f2c84b"),
            circle(120, 32, 9, fill=d.ball(fin.accent, 120, 32, 9), stroke=INK, sw=3),
        ])
    body = "M70 112 L170 112 C196 140 200 200 182 240 L58 240 C40 200 44 140 70 112Z"
    parts = [
        shadow(120, 306, 84, 10),
        path("M80 240 L66 292 L90 292 L104 252 M160 240 L174 292 L150 292 L136 252", fill=fin.body_fill(d, 60, 180), stroke=INK, sw=4),
        rect(56, 284, 128, 14, fill=fin.body_fill(d, 56, 184), rx=6, stroke=INK, sw=3.5),
        path("M60 140 C36 140 36 190 56 196", stroke=INK, sw=9), path("M180 140 C204 140 204 190 184 196", stroke=INK, sw=9),
        path(body, fill=fin.body_fill(d, 44, 198), stroke=INK, sw=4.5),
        rect(64, 104, 112, 14, fill=fin.body_fill(d, 64, 176), rx=6, stroke=INK, sw=3.5),
        band(d, fin, 120, 176, 140, 40),
        # the tap: the drip frames fall from its mouth at (120, 262)
        path("M108 226 L132 226 L132 244 L126 262 L114 262 L108 244Z", fill=P["brass"], stroke=INK, sw=3.5),
        rect(100, 218, 40, 10, fill=P["brass_light"], rx=4, stroke=INK, sw=3),
        highlight(82, 150, 9, 24, 0.4),
    ]
    return group(parts)


# ---- gas stove (240 x 140) and portable stove ----------------------------------------------------


def gas_stove(d, fin, slot, portable=False):
    base = fin.base if fin.name not in ("", "default") and "gas_stove" in fin.name else "#4a4f58"
    w = 240 if not portable else 180
    cx = w / 2
    parts = [
        shadow(cx, 132, w * 0.45, 7),
        rect(10, 60, w - 20, 66, fill=d.vlin(light(base, 0.25), dark(base, 0.3), 60, 126), rx=10, stroke=INK, sw=4),
        rect(10, 52, w - 20, 16, fill=d.vlin("#d8dde2", "#8a9098", 52, 68), rx=6, stroke=INK, sw=3.5),
    ]
    if fin.motif:
        parts.append(band(d, fin, cx, 96, w - 60, 22))
    for k in ((-1, 1) if not portable else (0,)):
        x = cx + k * 70
        parts += [ellipse(x, 50, 40, 9, fill="#2a2a2e", stroke=INK, sw=3),
                  path(f"M{x - 40} 46 L{x - 26} 36 M{x + 40} 46 L{x + 26} 36 M{x} 40 L{x} 30", stroke="#2a2a2e", sw=5)]
    for k in ((-1, 1) if not portable else (0,)):
        parts.append(circle(cx + k * 34 if not portable else cx, 104, 9, fill=d.ball("#e8e8e8", cx, 104, 9), stroke=INK, sw=3))
    return group(parts)


# ---- milk pan (220 x 160): slot 0 the body; the back and the liquid sit behind it -----------------


def milk_pan(d, fin, slot):
    b = fin.base if fin.name != "milkpot_default_skin" else "#c9d0d6"
    return group([
        shadow(90, 150, 70, 7),
        rect(150, 60, 66, 16, fill=d.vlin("#5a3a22", "#3a2414", 60, 76), rx=8, stroke=INK, sw=3.5),
        path("M26 52 L154 52 L146 136 C144 144 36 144 34 136Z", fill=d.hlin(light(b, 0.35), dark(b, 0.3), 26, 154, b), stroke=INK, sw=4.5),
        ellipse(90, 52, 66, 9, fill=dark(b, 0.2), stroke=INK, sw=3.5),
        band(d, Finish(fin.name) if fin.motif else fin, 90, 98, 110, 28) if fin.motif or "gold" in fin.name else None,
        highlight(48, 90, 6, 22, 0.4, 0),
    ])


def milk_pan_back():
    return group([ellipse(90, 52, 64, 8, fill="#4a4f58")])


# ---- cups and glasses ----------------------------------------------------------------------------


def zimbrel_glass(d, fin, slot, clear=False):
    """clear: leave out the glass's own tint (when a picture draws strong liquid inside it)."""
    rim = {"zimbrel_glass_gold": "#e0b13c", "zimbrel_glass_golden_flower": "#e0b13c"}.get(fin.name, "#d8e6ea")
    parts = [None if clear else path(ZIMBREL_OUTLINE, fill=d.hlin("#ffffff", "#bcd9e0", 16, 84), op=0.35),
             path(ZIMBREL_OUTLINE, stroke=INK, sw=3),
             path("M26 18 C32 40 40 56 40 72", stroke="#ffffff", sw=4, op=0.7),
             ellipse(50, 11, 34, 3, fill="none", stroke=rim, sw=3)]
    if fin.motif == "evil_eye":
        parts.append(evil_eye(50, 104, 10))
    elif fin.motif in ("gold_flower", "flower"):
        parts.append(small_flower(50, 104, 10, "#e0b13c", "#fff0b0"))
    if "gold" in fin.name:
        parts += [path("M34 72 L66 72", stroke="#e0b13c", sw=4), path("M24 118 Q50 128 76 118", stroke="#e0b13c", sw=3)]
    return group(parts)


def zimbrel_back():
    return path(ZIMBREL_OUTLINE, fill="#dcecef", op=0.25)


def zimbrel_saucer(d, fin, slot):
    b = fin.base if fin.name != "zimbrel_saucer_red" else "#c8382c"
    parts = [shadow(80, 44, 70, 6),
             ellipse(80, 30, 74, 16, fill=d.vlin(light(b, 0.3), dark(b, 0.2), 14, 46), stroke=INK, sw=3.5),
             ellipse(80, 28, 40, 8, fill=dark(b, 0.08), stroke=dark(b, 0.3), sw=2)]
    if fin.motif == "porcelain":
        parts += [circle(80 + 56 * math.cos(math.radians(a)), 30 + 11 * math.sin(math.radians(a)), 3.5, fill="#2f5fa8") for a in range(0, 360, 30)]
    if "gold" in fin.name:
        parts.append(ellipse(80, 30, 66, 13, fill="none", stroke="#fff0b0", sw=2))
    return group(parts)


def handle_glass(d, fin, slot, clear=False):
    acc = {"zimbrel_with_handle_gold": "#e0b13c"}.get(fin.name, "#d8e6ea")
    parts = [path("M88 34 C124 34 124 104 86 104", stroke=INK, sw=12), path("M88 34 C120 34 120 104 86 104", stroke="#e6f2f4", sw=6),
             None if clear else path(HANDLE_OUTLINE, fill=d.hlin("#ffffff", "#bcd9e0", 14, 90), op=0.35), path(HANDLE_OUTLINE, stroke=INK, sw=3),
             path("M26 24 L28 118", stroke="#ffffff", sw=5, op=0.7), rect(14, 12, 76, 5, fill=acc, rx=2)]
    if fin.motif == "evil_eye":
        parts.append(evil_eye(52, 80, 12))
    elif fin.motif == "flower":
        parts.append(small_flower(52, 80, 12, "#d9577a", "#f2c84b"))
    if "gold" in fin.name:
        parts.append(rect(18, 112, 68, 5, fill="#e0b13c"))
    return group(parts)


def chinese_cup(d, fin, slot):
    return group([shadow(60, 92, 44, 5),
                  path("M14 30 L106 30 C104 64 88 86 60 86 C32 86 16 64 14 30Z", fill=d.hlin("#ffffff", "#c8d2da", 14, 106), stroke=INK, sw=3.5),
                  ellipse(60, 30, 46, 8, fill="#f6f4ef", stroke=INK, sw=3),
                  path("M24 52 Q60 62 96 52", stroke="#2f5fa8", sw=3), small_flower(60, 70, 7, "#2f5fa8", "#7fb6da")])


def coffee_cup():
    return group([shadow(60, 96, 46, 5), path("M94 44 C116 44 116 72 92 74", stroke=INK, sw=9), path("M94 44 C112 44 112 70 92 74", stroke="#ffffff", sw=4),
                  path("M16 30 L100 30 L94 84 C92 92 24 92 22 84Z", fill="#f6f4ef", stroke=INK, sw=3.5),
                  ellipse(58, 30, 42, 7, fill="#f6f4ef", stroke=INK, sw=3), path("M22 50 L96 50", stroke=P["tile"], sw=4)])


def saudi_cup():
    return group([shadow(50, 78, 34, 4), path("M18 30 L82 30 L72 70 C70 76 30 76 28 70Z", fill="#f6f4ef", stroke=INK, sw=3.5),
                  ellipse(50, 30, 32, 6, fill="#ffffff", stroke=INK, sw=3), path("M24 44 L76 44", stroke="#e0b13c", sw=3),
                  path("M28 56 L72 56", stroke="#2f8a3a", sw=2)])


# ---- containers (160 x 200): slot 0 the jar with its window, slot 1 the lid -----------------------


def jar(d, fin, slot, kind="glass"):
    if slot == 1:
        col = fin.base if kind != "glass" or fin.motif or "gold" in fin.name else "#8a5a32"
        if "gold" in fin.name:
            col = "#e0b13c"
        return group([
            rect(22, 18, 116, 28, fill=d.vlin(light(col, 0.3), dark(col, 0.3), 18, 46), rx=8, stroke=INK, sw=4),
            rect(64, 6, 32, 16, fill=d.ball(fin.accent, 80, 10, 14), rx=6, stroke=INK, sw=3),
            motif(d, fin, 80, 32, 90, 16) if fin.motif in ("gems", "stripes", "evil_eye", "flower", "gold_flower", "sun_flower") else None,
        ])
    parts = [shadow(80, 194, 66, 6)]
    if kind == "glass":
        # clear glass: the contents image shows through the whole jar
        parts += [rect(20, 42, 120, 148, fill=d.hlin("#ffffff", "#9fc3cc", 20, 140), rx=18, op=0.35),
                  rect(20, 42, 120, 148, rx=18, stroke=INK, sw=4),
                  rect(24, 34, 112, 14, fill=d.vlin("#ffffff", "#b8d6de", 34, 48), rx=6, stroke=INK, sw=3),
                  path("M26 176 Q80 190 134 176", stroke="#9fc3cc", sw=5),
                  rect(30, 56, 10, 110, fill="#ffffff", rx=5, op=0.7),
                  rect(122, 70, 6, 60, fill="#ffffff", rx=3, op=0.45)]
        if fin.motif or "gold" in fin.name:
            parts.append(band(d, fin, 80, 168, 118, 24))
    else:
        # an opaque tin with a window in front of the contents
        b = fin.base if fin.motif or "gold" in fin.name or "silver" in fin.name else ("#2f6f9e" if kind == "tea" else "#f6f4ef")
        outer = "M20 60 A18 18 0 0 1 38 42 L122 42 A18 18 0 0 1 140 60 L140 172 A18 18 0 0 1 122 190 L38 190 A18 18 0 0 1 20 172Z"
        window = "M44 66 L116 66 L116 146 L44 146Z"
        parts += [path(outer + " " + window, fill=fin.body_fill(d, 20, 140) if fin.motif or "gold" in fin.name else d.hlin(light(b, 0.3), dark(b, 0.3), 20, 140), fill_rule="evenodd", stroke=INK, sw=4),
                  path(window, stroke=INK, sw=3), rect(48, 70, 8, 70, fill="#ffffff", op=0.4, rx=4),
                  band(d, fin, 80, 168, 118, 24) if fin.motif else rect(20, 160, 120, 8, fill=P["brass"])]
    return group(parts)


# ---- storage shelf (600 x 200) and customer table (1000 x 160) -----------------------------------


def shelf(d, fin, slot):
    b = {"storage_shelf_red": "#a8382c", "storage_shelf_silver": "#b8c0c8"}.get(fin.name, P["wood"])
    parts = [rect(10, 140, 580, 30, fill=d.vlin(light(b, 0.3), dark(b, 0.3), 140, 170), rx=6, stroke=INK, sw=4),
             rect(30, 170, 24, 26, fill=dark(b, 0.2), stroke=INK, sw=3), rect(546, 170, 24, 26, fill=dark(b, 0.2), stroke=INK, sw=3),
             line(20, 150, 580, 150, light(b, 0.45), 3)]
    for i in range(5):
        parts.append(path(f"M{70 + i * 115} 160 q10 -5 20 0", stroke=dark(b, 0.35), sw=2))
    return group(parts)


def customer_table(d, fin, slot):
    b = fin.base if fin.name != "customer_table_default" else P["wood"]
    parts = [rect(0, 20, 1000, 40, fill=d.vlin(light(b, 0.35), dark(b, 0.15), 20, 60), rx=8, stroke=INK, sw=4),
             rect(10, 60, 980, 96, fill=d.vlin(dark(b, 0.15), dark(b, 0.45), 60, 156), stroke=INK, sw=4)]
    if fin.motif == "marble":
        parts.append(motif(d, fin, 500, 40, 980, 36))
    for i in range(8):
        x = 40 + i * 125
        parts.append(rect(x, 76, 90, 64, fill="none", rx=6, stroke=light(b, 0.2) if fin.motif != "marble" else "#b8b0a6", sw=3))
        parts.append(poly([(x + 45, 88), (x + 70, 108), (x + 45, 128), (x + 20, 108)], fill=P["tile"] if "peach" not in fin.name else "#c8386a", op=0.7))
    parts.append(line(8, 26, 992, 26, "#ffffff", 3, 0.4))
    return group(parts)


def coffee_pan(d, fin, slot):
    """A long-handled brass coffee pot."""
    return group([shadow(80, 134, 50, 6),
                  rect(112, 56, 90, 12, fill=d.vlin("#7a4a26", "#4a2a14", 56, 68), rx=6, stroke=INK, sw=3.5),
                  path("M40 40 L120 40 L112 58 C124 100 120 126 100 130 L60 130 C40 126 36 100 48 58Z", fill=d.hlin(P["brass_light"], P["brass_dark"], 36, 124, P["brass"]), stroke=INK, sw=4),
                  path("M40 40 L20 32 L44 52Z", fill=P["brass"], stroke=INK, sw=3), path("M50 90 Q80 100 112 90", stroke=P["brass_dark"], sw=3),
                  highlight(60, 90, 5, 16, 0.4, 0)])
