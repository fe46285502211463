"""Ingredient art: one piece drawer per ingredient, used three ways.

single  the loose piece as it is dragged and floats in a vessel (128 x 128, transparent)
card    the piece on a round cream badge for order cards (128 x 128)
image   the container's contents, a heap that fills the jar's window and slides down as it empties (128 x 160)
"""

import math

from svg import P, Doc, circle, dark, ellipse, group, highlight, light, line, path, poly, rect, seeded, shadow
from svg import f as F

INK = P["ink"]


def leaf(cx, cy, length, width, angle, fill, vein=True, sw=2.0, vein_colour="#2f5e22"):
    h, w = length / 2, width / 2
    d = f"M{F(cx)} {F(cy - h)} Q{F(cx + w * 1.3)} {F(cy)} {F(cx)} {F(cy + h)} Q{F(cx - w * 1.3)} {F(cy)} {F(cx)} {F(cy - h)}Z"
    parts = [path(d, fill=fill, stroke=INK, sw=sw)]
    if vein:
        vc = dark(fill, 0.4) if fill.startswith("#") else vein_colour
        parts.append(line(cx, cy - h * 0.8, cx, cy + h * 0.9, vc, sw * 0.6))
    return group(parts, f"rotate({F(angle)} {F(cx)} {F(cy)})")


def curled_leaf(d, cx, cy, s, base):
    g = d.ball(base, cx, cy, 14 * s)
    return group(
        [
            path(
                f"M{F(cx - 14 * s)} {F(cy + 4 * s)} C{F(cx - 12 * s)} {F(cy - 14 * s)} {F(cx + 10 * s)} {F(cy - 16 * s)} "
                f"{F(cx + 15 * s)} {F(cy - 2 * s)} C{F(cx + 8 * s)} {F(cy - 6 * s)} {F(cx - 2 * s)} {F(cy + 2 * s)} "
                f"{F(cx - 14 * s)} {F(cy + 4 * s)}Z",
                fill=g,
                stroke=INK,
                sw=2 * s,
            ),
            path(f"M{F(cx - 9 * s)} {F(cy + 1 * s)} Q{F(cx)} {F(cy - 9 * s)} {F(cx + 11 * s)} {F(cy - 4 * s)}",
                 stroke=light(base, 0.3), sw=1.4 * s),
        ]
    )


# ---- pieces: draw(d, cx, cy, s) with s = 1 filling about 100 x 100 units ---------------------------


def hot_water(d, cx, cy, s):
    g = d.rad([(0, "#ffffff"), (55, "#bfe6f5"), (100, "#5aa9d6")], cx - 10 * s, cy, 40 * s, cx - 12 * s, cy - 8 * s)
    drop = (
        f"M{F(cx)} {F(cy - 40 * s)} C{F(cx + 8 * s)} {F(cy - 22 * s)} {F(cx + 30 * s)} {F(cy - 2 * s)} "
        f"{F(cx + 30 * s)} {F(cy + 16 * s)} A{F(30 * s)} {F(30 * s)} 0 0 1 {F(cx - 30 * s)} {F(cy + 16 * s)} "
        f"C{F(cx - 30 * s)} {F(cy - 2 * s)} {F(cx - 8 * s)} {F(cy - 22 * s)} {F(cx)} {F(cy - 40 * s)}Z"
    )
    steam = [
        path(f"M{F(cx + (k - 1) * 14 * s)} {F(cy - 44 * s)} q{F(-6 * s)} {F(-6 * s)} 0 {F(-12 * s)} t0 {F(-12 * s)}",
             stroke="#ffffff", sw=4 * s, op=0.9)
        for k in (0, 2)
    ]
    return group([path(drop, fill=g, stroke=INK, sw=3 * s), highlight(cx - 12 * s, cy + 8 * s, 6 * s, 12 * s, 0.7)]
                 + steam)


def _leaves(base):
    def draw(d, cx, cy, s):
        parts = []
        for i, (dx, dy, a) in enumerate([(-16, 10, -30), (14, 12, 25), (0, -12, 5), (-6, 22, 80)]):
            parts.append(curled_leaf(d, cx + dx * s, cy + dy * s, s * 1.25, mix_leaf(base, i)))
            parts[-1] = group([parts[-1]], f"rotate({a} {F(cx + dx * s)} {F(cy + dy * s)})")
        return group(parts)

    return draw


def mix_leaf(base, i):
    return [base, dark(base, 0.15), light(base, 0.12), dark(base, 0.3)][i % 4]


black_tea_leaves = _leaves("#4a2a17")
green_tea_leaves = _leaves("#5d8f34")


def chinese_tea_leaves(d, cx, cy, s):
    parts = [leaf(cx + 14 * s, cy - 14 * s, 46 * s, 22 * s, 35, d.ball("#6f9a3a", cx + 10 * s, cy - 18 * s, 20 * s),
                  sw=2.4 * s)]
    for dx, dy in [(-18, 6), (0, 18), (-4, -4), (18, 20), (-24, 24)]:
        x, y = cx + dx * s, cy + dy * s
        parts.append(circle(x, y, 10 * s, fill=d.ball("#3d5a2a", x, y, 10 * s), stroke=INK, sw=2 * s))
        parts.append(path(f"M{F(x - 6 * s)} {F(y)} q{F(6 * s)} {F(-5 * s)} {F(12 * s)} 0", stroke="#7f9b5a",
                          sw=1.4 * s))
    return group(parts)


def cardamom(d, cx, cy, s):
    parts = []
    for dx, dy, a, c in [(-12, 4, -25, "#7fa444"), (12, -2, 20, "#94b655")]:
        x, y = cx + dx * s, cy + dy * s
        g = d.ball(c, x, y, 22 * s)
        pod = [
            ellipse(x, y, 15 * s, 30 * s, fill=g, stroke=INK, sw=2.6 * s),
            path(f"M{F(x)} {F(y - 28 * s)} Q{F(x + 7 * s)} {F(y)} {F(x)} {F(y + 28 * s)}", stroke=dark(c, 0.35), sw=1.6 * s),
            path(f"M{F(x - 7 * s)} {F(y - 22 * s)} Q{F(x - 2 * s)} {F(y)} {F(x - 7 * s)} {F(y + 22 * s)}",
                 stroke=dark(c, 0.25), sw=1.2 * s),
            path(f"M{F(x)} {F(y - 30 * s)} l{F(-2 * s)} {F(-8 * s)}", stroke=INK, sw=2.4 * s),
            highlight(x - 6 * s, y - 10 * s, 3 * s, 9 * s, 0.5, 0),
        ]
        parts.append(group(pod, f"rotate({a} {F(x)} {F(y)})"))
    return group(parts)


def flower(d, cx, cy, s):
    # dried rose bud: a pink cup of petals over green sepals
    parts = []
    for dx, dy, a in [(-14, 8, -20), (14, 4, 18)]:
        x, y = cx + dx * s, cy + dy * s
        bud = [
            path(f"M{F(x - 12 * s)} {F(y + 8 * s)} L{F(x)} {F(y + 30 * s)} L{F(x + 12 * s)} {F(y + 8 * s)}Z",
                 fill="#6d9a3c", stroke=INK, sw=2.2 * s),
            ellipse(x, y - 4 * s, 16 * s, 20 * s, fill=d.ball("#d9577a", x, y - 4 * s, 18 * s), stroke=INK, sw=2.4 * s),
            path(f"M{F(x - 12 * s)} {F(y - 4 * s)} Q{F(x)} {F(y - 20 * s)} {F(x + 12 * s)} {F(y - 4 * s)}",
                 stroke="#9a2c4c", sw=1.8 * s),
            path(f"M{F(x - 8 * s)} {F(y + 6 * s)} Q{F(x)} {F(y - 8 * s)} {F(x + 8 * s)} {F(y + 6 * s)}", stroke="#9a2c4c",
                 sw=1.6 * s),
        ]
        parts.append(group(bud, f"rotate({a} {F(x)} {F(y)})"))
    return group(parts)


def _cube(d, x, y, a):
    top = [(x, y - a * 0.55), (x + a * 0.9, y - a * 0.1), (x, y + a * 0.35), (x - a * 0.9, y - a * 0.1)]
    left = [(x - a * 0.9, y - a * 0.1), (x, y + a * 0.35), (x, y + a * 1.35), (x - a * 0.9, y + a * 0.9)]
    right = [(x + a * 0.9, y - a * 0.1), (x, y + a * 0.35), (x, y + a * 1.35), (x + a * 0.9, y + a * 0.9)]
    sw = a * 0.09
    return group([poly(left, fill="#e6e2da", stroke=INK, sw=sw), poly(right, fill="#cfc9bd", stroke=INK, sw=sw),
                  poly(top, fill="#ffffff", stroke=INK, sw=sw)]
                 + [circle(x + (i % 3 - 1) * a * 0.35, y + a * (0.55 + 0.25 * (i // 3)), a * 0.05, fill="#b9b2a4")
                    for i in range(6)])


def sugar(d, cx, cy, s):
    return group([_cube(d, cx - 16 * s, cy - 6 * s, 26 * s), _cube(d, cx + 18 * s, cy - 14 * s, 24 * s)])


def cinnamomum_stick(d, cx, cy, s):
    parts = []
    for dy, a in [(-6, -28), (10, -12)]:
        y = cy + dy * s
        g = d.vlin("#c77a3e", "#7a3f18", y - 9 * s, y + 9 * s, "#a65c2a")
        stick = [
            rect(cx - 40 * s, y - 9 * s, 80 * s, 18 * s, fill=g, rx=8 * s, stroke=INK, sw=2.4 * s),
            ellipse(cx + 40 * s, y, 6 * s, 9 * s, fill="#d99b62", stroke=INK, sw=2 * s),
            path(f"M{F(cx + 40 * s)} {F(y - 4 * s)} a{F(3 * s)} {F(4 * s)} 0 1 0 {F(1 * s)} 0", stroke="#7a3f18", sw=1.4 * s),
            line(cx - 34 * s, y - 2 * s, cx + 30 * s, y - 2 * s, "#e3a672", 1.6 * s),
            line(cx - 20 * s, y + 4 * s, cx + 10 * s, y + 4 * s, "#6b3413", 1.2 * s),
        ]
        parts.append(group(stick, f"rotate({a} {F(cx)} {F(y)})"))
    return group(parts)


def milk(d, cx, cy, s):
    body = d.hlin("#ffffff", "#d6dde6", cx - 26 * s, cx + 26 * s, "#f3f6fa")
    jug = (
        f"M{F(cx - 18 * s)} {F(cy - 30 * s)} L{F(cx + 18 * s)} {F(cy - 30 * s)} L{F(cx + 24 * s)} {F(cy - 38 * s)} "
        f"L{F(cx + 26 * s)} {F(cy - 30 * s)} C{F(cx + 30 * s)} {F(cy - 10 * s)} {F(cx + 30 * s)} {F(cy + 20 * s)} "
        f"{F(cx + 24 * s)} {F(cy + 36 * s)} L{F(cx - 24 * s)} {F(cy + 36 * s)} C{F(cx - 30 * s)} {F(cy + 20 * s)} "
        f"{F(cx - 28 * s)} {F(cy - 10 * s)} {F(cx - 18 * s)} {F(cy - 30 * s)}Z"
    )
    return group(
        [
            path(f"M{F(cx - 26 * s)} {F(cy - 16 * s)} C{F(cx - 46 * s)} {F(cy - 14 * s)} {F(cx - 46 * s)} {F(cy + 16 * s)} "
                 f"{F(cx - 26 * s)} {F(cy + 18 * s)}", stroke=INK, sw=7 * s),
            path(f"M{F(cx - 26 * s)} {F(cy - 16 * s)} C{F(cx - 46 * s)} {F(cy - 14 * s)} {F(cx - 46 * s)} {F(cy + 16 * s)} "
                 f"{F(cx - 26 * s)} {F(cy + 18 * s)}", stroke="#e8edf3", sw=3.5 * s),
            path(jug, fill=body, stroke=INK, sw=3 * s),
            path(f"M{F(cx - 27 * s)} {F(cy + 14 * s)} Q{F(cx)} {F(cy + 20 * s)} {F(cx + 29 * s)} {F(cy + 14 * s)}", stroke=P["tile"], sw=3 * s),
            highlight(cx - 14 * s, cy - 12 * s, 4 * s, 12 * s, 0.8, 0),
        ]
    )


def lemon_basrai(d, cx, cy, s):
    parts = []
    for dx, dy, r, c in [(-14, 8, 24, "#6b4a1e"), (16, -6, 20, "#85602a")]:
        x, y = cx + dx * s, cy + dy * s
        parts.append(circle(x, y, r * s, fill=d.ball(c, x, y, r * s), stroke=INK, sw=2.6 * s))
        for k in range(5):
            a = math.radians(k * 72 + 20)
            parts.append(path(f"M{F(x + math.cos(a) * r * 0.3 * s)} {F(y + math.sin(a) * r * 0.3 * s)} "
                              f"Q{F(x + math.cos(a + 0.4) * r * 0.6 * s)} {F(y + math.sin(a + 0.4) * r * 0.6 * s)} "
                              f"{F(x + math.cos(a) * r * 0.85 * s)} {F(y + math.sin(a) * r * 0.85 * s)}",
                              stroke=dark(c, 0.45), sw=1.4 * s))
        parts.append(circle(x, y - r * 0.95 * s, 2.6 * s, fill="#3a2a10"))
    return group(parts)


def _beans(c):
    def draw(d, cx, cy, s):
        parts = []
        for dx, dy, a in [(-16, 8, -30), (14, 10, 25), (0, -14, 70)]:
            x, y = cx + dx * s, cy + dy * s
            parts.append(group([
                ellipse(x, y, 14 * s, 20 * s, fill=d.ball(c, x, y, 18 * s), stroke=INK, sw=2.4 * s),
                path(f"M{F(x)} {F(y - 17 * s)} C{F(x - 7 * s)} {F(y - 5 * s)} {F(x + 7 * s)} {F(y + 5 * s)} {F(x)} {F(y + 17 * s)}",
                     stroke=dark(c, 0.5), sw=2.4 * s),
            ], f"rotate({a} {F(x)} {F(y)})"))
        return group(parts)

    return draw


coffee = _beans("#6a3a1c")
saudi_coffee = _beans("#b9a04a")


def saffron(d, cx, cy, s):
    parts = []
    for i in range(7):
        a = -70 + i * 22
        x2 = cx + math.cos(math.radians(a - 90)) * 40 * s
        y2 = cy + 30 * s + math.sin(math.radians(a - 90)) * 62 * s
        parts.append(path(f"M{F(cx)} {F(cy + 30 * s)} Q{F((cx + x2) / 2 + 6 * s)} {F((cy + 30 * s + y2) / 2)} {F(x2)} {F(y2)}",
                          stroke=INK, sw=5.5 * s))
        parts.append(path(f"M{F(cx)} {F(cy + 30 * s)} Q{F((cx + x2) / 2 + 6 * s)} {F((cy + 30 * s + y2) / 2)} {F(x2)} {F(y2)}",
                          stroke="#c8231c", sw=3 * s))
        parts.append(circle(x2, y2, 3.6 * s, fill="#f08a1c", stroke=INK, sw=1.2 * s))
    return group(parts)


def mint(d, cx, cy, s):
    parts = [path(f"M{F(cx)} {F(cy + 42 * s)} Q{F(cx + 4 * s)} {F(cy)} {F(cx)} {F(cy - 34 * s)}", stroke="#4d7a2a", sw=4 * s)]
    for dx, dy, a, ln in [(-14, 18, -55, 34), (14, 14, 55, 34), (-12, -6, -40, 30), (12, -10, 40, 30), (0, -30, 0, 28)]:
        x, y = cx + dx * s, cy + dy * s
        parts.append(leaf(x, y, ln * s, 18 * s, a, d.ball("#4fae4a", x, y, 16 * s), sw=2.2 * s))
    return group(parts)


def sweets_ingredient(d, cx, cy, s):
    top = [(cx, cy - 30 * s), (cx + 38 * s, cy), (cx, cy + 18 * s), (cx - 38 * s, cy)]
    parts = [
        poly([(cx - 38 * s, cy), (cx, cy + 18 * s), (cx, cy + 34 * s), (cx - 38 * s, cy + 16 * s)], fill="#b0701f", stroke=INK, sw=2.4 * s),
        poly([(cx + 38 * s, cy), (cx, cy + 18 * s), (cx, cy + 34 * s), (cx + 38 * s, cy + 16 * s)], fill="#8d5412", stroke=INK, sw=2.4 * s),
        poly(top, fill=d.lin([(0, "#f3c66a"), (100, "#d18f2c")], cx - 30 * s, cy - 30 * s, cx + 30 * s, cy + 18 * s),
             stroke=INK, sw=2.4 * s),
    ]
    for k in (0.3, 0.6):
        parts.append(line(cx - 38 * s * (1 - k), cy + 8 * s * k - 1, cx - 38 * s * (1 - k), cy + 8 * s * k + 14 * s,
                          "#f0c070", 1.2 * s))
    for i in range(6):
        a = i * 60
        parts.append(ellipse(cx + math.cos(math.radians(a)) * 6 * s, cy - 6 * s + math.sin(math.radians(a)) * 4 * s,
                             3.2 * s, 2.2 * s, fill="#7db243", stroke=INK, sw=0.8 * s))
    return group(parts)


PIECES = {
    "hot_water": hot_water,
    "black_tea_leaves": black_tea_leaves,
    "green_tea_leaves": green_tea_leaves,
    "cardamom": cardamom,
    "flower": flower,
    "sugar": sugar,
    "cinnamomum_stick": cinnamomum_stick,
    "milk": milk,
    "lemon_basrai": lemon_basrai,
    "coffee": coffee,
    "saudi_coffee": saudi_coffee,
    "saffron": saffron,
    "mint": mint,
    "sweets_ingredient": sweets_ingredient,
    "chinese_tea_leaves": chinese_tea_leaves,
}

# The colour of a container's contents, for the heap behind the pieces.
HEAP = {
    "hot_water": "#9fd3ee",
    "black_tea_leaves": "#3b2113",
    "green_tea_leaves": "#587f31",
    "cardamom": "#86a84c",
    "flower": "#c4506e",
    "sugar": "#f4f1ea",
    "cinnamomum_stick": "#8e4c22",
    "milk": "#f7f7f2",
    "lemon_basrai": "#6f4f22",
    "coffee": "#4a2816",
    "saudi_coffee": "#b59b45",
    "saffron": "#b8261c",
    "mint": "#4f9a43",
    "sweets_ingredient": "#d59a3a",
    "chinese_tea_leaves": "#3f5b2b",
}


def single(name):
    d = Doc(128, 128)
    d.add(shadow(64, 112, 34, 6, 0.18), PIECES[name](d, 64, 62, 1.0))
    return d.text()


def card(name):
    d = Doc(128, 128)
    d.add(
        circle(64, 64, 58, fill=d.rad([(0, "#fffaf0"), (80, P["cream"]), (100, "#ecd6ad")], 50, 46, 70), stroke=P["brass_dark"], sw=5),
        circle(64, 64, 50, fill="none", stroke=P["brass_light"], sw=2, op=0.8),
        PIECES[name](d, 64, 64, 0.82),
    )
    return d.text()


def image(name):
    """A heap filling a 128 x 160 window: flat colour body, a bumpy top, pieces scattered in the top half."""
    d = Doc(128, 160)
    base = HEAP[name]
    liquid = name in ("hot_water", "milk")
    g = d.vlin(light(base, 0.15), dark(base, 0.3), 10, 160)
    if liquid:
        d.add(rect(0, 14, 128, 146, fill=g), ellipse(64, 14, 64, 8, fill=light(base, 0.35)),
              rect(8, 30, 10, 120, fill="#ffffff", op=0.35, rx=5))
        return d.text()
    top = "M0 22 " + " ".join(f"Q{F(8 + i * 16)} {F(4 + (seeded(name + str(i)) % 10))} {F(16 + i * 16)} {F(18 + (i % 2) * 6)}"
                               for i in range(8)) + " L128 160 L0 160Z"
    d.add(path(top, fill=g))
    d.flat = True
    rnd = seeded(name)
    for i in range(8):
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        x = 10 + (rnd % 108)
        y = 26 + ((rnd >> 8) % 120)
        d.add(group([PIECES[name](d, x, y, 0.34)], op=0.9 if y < 90 else 0.6))
    return d.text()
