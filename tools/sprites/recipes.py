"""Recipes: order icon, the liquid in the two glasses, the overpour frames and the recipe-book picture.

The liquid and overpour sprites are drawn in white and soft greys: the game tints them with the recipe's
colour, so one shading serves every drink. Their outlines are the insides of the glasses in vessels.py, on
the same canvas, so a liquid sprite laid over its glass fits the glass exactly.
"""

import ingredients
import vessels as v
from svg import P, Doc, circle, dark, ellipse, group, highlight, light, path, rect, shadow
from svg import f as F

INK = P["ink"]

# drink -> (colour, default cup kind, ingredients shown in the book)
DRINKS = {
    "goo": ("#5fa83a", "zimbrel", []),
    "water": ("#cfe6f2", "zimbrel", ["hot_water"]),
    "black_tea": ("#b83a1a", "zimbrel", ["black_tea_leaves", "sugar"]),
    "qandaw": ("#8a2a12", "zimbrel", ["black_tea_leaves", "sugar", "cardamom"]),
    "green_tea": ("#9aa83a", "zimbrel", ["green_tea_leaves", "mint"]),
    "tea_with_milk": ("#c8925a", "handle", ["black_tea_leaves", "milk"]),
    "milk": ("#f4efe4", "handle", ["milk", "sugar"]),
    "lemon_basrai": ("#c8842a", "zimbrel", ["lemon_basrai", "sugar"]),
    "coffee": ("#3b2114", "coffee", ["coffee"]),
    "saudi_coffee": ("#c9a14a", "saudi", ["saudi_coffee", "cardamom", "saffron"]),
    "chinese_tea": ("#b7892f", "chinese", ["chinese_tea_leaves", "flower"]),
}

FOAMY = ("tea_with_milk", "milk")


def liquid(d, outline, top, bottom, x1, x2, foamy):
    """A white liquid body with a darker bottom, the surface ellipse and a side glint."""
    parts = [path(outline, fill=d.vlin("#ffffff", "#b8b8b8", top, bottom, "#e6e6e6")),
             ellipse((x1 + x2) / 2, top + 2, (x2 - x1) / 2 - 1, 3.5, fill="#ffffff"),
             path(f"M{F(x1 + 8)} {F(top + 10)} L{F(x1 + 12)} {F(bottom - 16)}", stroke="#ffffff", sw=4, op=0.7)]
    if foamy:
        parts += [circle(x1 + 10 + i * (x2 - x1 - 20) / 5, top + 4, 3.5, fill="#ffffff", stroke="#d8d8d8", sw=1) for i in range(6)]
    return group(parts)


def glass_liquid(name):
    d = Doc(v.ZIMBREL_W, v.ZIMBREL_H)
    d.add(liquid(d, v.ZIMBREL_LIQUID, 16, 125, 21, 79, name in FOAMY))
    if name == "goo":
        d.add(circle(44, 90, 5, fill="#ffffff", op=0.6), circle(58, 104, 3, fill="#ffffff", op=0.6))
    return d.text()


def handle_liquid(name):
    d = Doc(v.HANDLE_W, v.HANDLE_H)
    d.add(liquid(d, v.HANDLE_LIQUID, 20, 126, 20, 84, name in FOAMY))
    if name == "goo":
        d.add(circle(46, 90, 6, fill="#ffffff", op=0.6))
    return d.text()


def overpour(name, frame):
    """Liquid brimming over the glass rim and running down (frames 1 to 3), in the glass's canvas."""
    d = Doc(v.ZIMBREL_W, v.ZIMBREL_H)
    g = d.vlin("#ffffff", "#cfcfcf", 0, 140)
    bulge = "M14 12 C20 2 80 2 86 12 C80 16 20 16 14 12Z"
    parts = [path(bulge, fill=g, stroke="#9a9a9a", sw=1.5)]
    runs = [(18, 1), (82, -1)]
    length = [24, 64, 112][frame - 1]
    for x, s in runs:
        parts.append(path(f"M{x} 10 C{x - s * 4} {10 + length * 0.5} {x + s * 4} {10 + length * 0.7} {x} {10 + length}",
                          stroke="#e8e8e8", sw=7))
        parts.append(circle(x, 10 + length + 4, 4.5, fill="#ffffff", stroke="#9a9a9a", sw=1))
    if frame == 3:
        parts.append(ellipse(50, 134, 44, 5, fill=g, stroke="#9a9a9a", sw=1.5))
    if frame >= 2:
        parts.append(circle(32 + frame * 8, 6, 3, fill="#ffffff", stroke="#9a9a9a", sw=1))
    d.add(*parts)
    return d.text()


def steam(cx, top, op=0.85):
    return group([path(f"M{F(cx + k * 14)} {F(top)} q-7 -8 0 -16 t0 -16", stroke="#ffffff", sw=4.5, op=op) for k in (-1, 0, 1)])


def cup_with_drink(d, name, cx, cy, s):
    """The drink served in its cup, as on the order card."""
    colour, kind, _ = DRINKS[name]
    parts = []
    if kind == "zimbrel":
        parts += [group([v.zimbrel_saucer(d, v.Finish("zimbrel_saucer_red"), 0)], "translate(-30 104)"),
                  path(v.ZIMBREL_LIQUID, fill=d.vlin(colour, dark(colour, 0.35), 16, 125, dark(colour, 0.1))),
                  ellipse(50, 18, 28, 3.5, fill=light(colour, 0.35)),
                  v.zimbrel_glass(d, v.Finish("zimbrel_glass_default"), 0, clear=name != "water")]
        if name == "qandaw":
            parts.append(group([ingredients.sugar(d, 0, 0, 0.28)], "translate(88 118)"))
        body = group(parts, f"translate({F(cx - 50 * s)} {F(cy - 70 * s)}) scale({F(s)})")
    elif kind == "handle":
        parts += [path(v.HANDLE_LIQUID, fill=d.vlin(light(colour, 0.2), dark(colour, 0.2), 20, 126, colour)),
                  ellipse(52, 22, 31, 3.5, fill=light(colour, 0.35)),
                  v.handle_glass(d, v.Finish("zimbrel_with_handle_default"), 0, clear=True)]
        if name in FOAMY:
            parts.insert(1, rect(22, 18, 60, 10, fill="#fffaf0", rx=4))
        body = group(parts, f"translate({F(cx - 60 * s)} {F(cy - 70 * s)}) scale({F(s)})")
    elif kind == "coffee":
        parts += [v.coffee_cup(), ellipse(58, 31, 38, 5, fill=colour)]
        body = group(parts, f"translate({F(cx - 58 * s)} {F(cy - 50 * s)}) scale({F(s * 1.2)})")
    elif kind == "saudi":
        parts += [v.saudi_cup(), ellipse(50, 31, 28, 4, fill=colour)]
        body = group(parts, f"translate({F(cx - 50 * s * 1.3)} {F(cy - 45 * s)}) scale({F(s * 1.3)})")
    else:
        parts += [v.chinese_cup(d, v.Finish("chinese_cup_default"), 0), ellipse(60, 31, 40, 6, fill=colour)]
        body = group(parts, f"translate({F(cx - 60 * s * 1.1)} {F(cy - 50 * s)}) scale({F(s * 1.1)})")
    return body


def icon(name):
    d = Doc(128, 128)
    kind = DRINKS[name][1]
    scale = {"zimbrel": 0.62, "handle": 0.7}.get(kind, 0.82)
    d.add(cup_with_drink(d, name, 64 if kind != "handle" else 60, 74 if kind in ("zimbrel", "handle") else 70, scale))
    if name not in ("water", "goo"):
        d.add(steam(64 if kind != "handle" else 56, 26 if kind in ("zimbrel", "handle") else 34, 0.9))
    if name == "goo":
        d.add(circle(50, 30, 6, fill="#7fd14a", stroke=INK, sw=2), circle(74, 20, 4, fill="#7fd14a", stroke=INK, sw=2))
    return d.text()


def book(name):
    """A table-top still life for the recipe book: tiles, the drink, its ingredients."""
    colour, _, ings = DRINKS[name]
    d = Doc(256, 192)
    d.add(rect(0, 0, 256, 192, fill=d.vlin("#f7ead0", "#e6cfa2", 0, 192), rx=14),
          rect(0, 120, 256, 72, fill=d.vlin(P["wood_light"], P["wood"], 120, 192), rx=0),
          rect(0, 118, 256, 6, fill=P["wood_dark"]),
          rect(4, 4, 248, 184, fill="none", rx=12, stroke=P["brass_dark"], sw=4))
    for i in range(8):
        d.add(group([rect(0, 0, 22, 22, fill=P["tile_light"] if i % 2 else P["tile"], rx=3, op=0.5)], f"translate({F(14 + i * 30)} 14) rotate(45 11 11)"))
    d.add(shadow(100, 170, 50, 7, 0.25), cup_with_drink(d, name, 100, 118, 0.95))
    for k, ing in enumerate(ings[:3]):
        d.add(ingredients.PIECES[ing](d, 196 - (k % 2) * 26, 150 - k * 36 if k < 2 else 160, 0.42))
    if name == "goo":
        d.add(circle(190, 150, 16, fill="#7fd14a", stroke=INK, sw=3), circle(184, 145, 4, fill="#ffffff", op=0.7))
    return d.text()


def draw(name):
    for drink in sorted(DRINKS, key=len, reverse=True):
        if not name.startswith(drink + "_"):
            continue
        rest = name[len(drink) + 1 :]
        if rest == "icon":
            return icon(drink)
        if rest == "glass":
            return glass_liquid(drink)
        if rest == "handle_glass":
            return handle_liquid(drink)
        if rest == "book":
            return book(drink)
        if rest.startswith("overpour_") and rest[9:] in ("1", "2", "3"):
            return overpour(drink, int(rest[9:]))
    return None
