"""The scene's own art: backdrops, counter and street, the preparation table and its fixtures, the vessels'
default parts and frames, gauges, the milk mini-game, order cards and bubbles, and the speech bubble.
"""

import math

import cities
import vessels as v
from svg import P, Doc, arc_path, circle, dark, ellipse, group, highlight, light, line, path, poly, rect, shadow
from svg import star_pts
from svg import f as F

INK = P["ink"]


def tiles(d, w, h, size=80):
    parts = [rect(0, 0, w, h, fill=d.vlin(P["tile_light"], P["tile"], 0, h))]
    for j in range(int(h // size) + 1):
        for i in range(int(w // size) + 1):
            x, y = i * size, j * size
            parts.append(poly([(x + size / 2, y + 8), (x + size - 8, y + size / 2), (x + size / 2, y + size - 8), (x + 8, y + size / 2)],
                              fill="#ffffff" if (i + j) % 2 else P["tile_dark"], op=0.35))
    return group(parts)


# The counter, the street, the table and the wall are each one repeat of their pattern, laid side by side
# across the screen. A band with an outline runs past the repeat's sides, so only its top and bottom lines
# show, and a shape that crosses into the next repeat is drawn in both.


def counter(d):
    return group([rect(-10, 0, 260, 60, fill=d.vlin(P["wood_light"], P["wood"], 0, 60), stroke=INK, sw=4),
                  rect(0, 60, 240, 240, fill=d.vlin(P["wood"], P["wood_dark"], 60, 300)),
                  rect(0, 56, 240, 10, fill=P["brass"])]
                 + [rect(40 + i * 240, 100, 200, 160, fill="none", rx=10, stroke=P["wood_light"], sw=4) for i in (-1, 0)]
                 + [poly([(140, 130), (190, 180), (140, 230), (90, 180)], fill=P["tile"], op=0.8)])


def street(d):
    return group([rect(0, 0, 320, 400, fill=d.vlin("#c8b08a", "#9a7a5a", 0, 400))]
                 + [rect(i * 160 + (j % 2) * 80, j * 50, 150, 44, fill="#b89a72" if (i + j) % 2 else "#a88a64", rx=6) for j in range(8) for i in range(-1, 2)])


def prep_table(d):
    return group([rect(-10, 0, 260, 80, fill=d.vlin("#f2e6d0", "#d8c4a0", 0, 80), stroke=INK, sw=4),
                  rect(0, 80, 240, 420, fill=d.vlin(P["wood"], P["wood_dark"], 80, 500)),
                  rect(0, 76, 240, 10, fill=P["brass_dark"])]
                 + [line(-10, 120 + i * 70, 250, 120 + i * 70, P["wood_dark"], 3, 0.5) for i in range(6)])


def wall(d):
    return tiles(d, 240, 700, 120)


def samovar_drip(n):
    def draw(d):
        y = [10, 40, 80][n - 1]
        return group([path(f"M20 0 Q24 {y * 0.5} 20 {y}", stroke="#bfe6f5", sw=6),
                      path(f"M20 {y} q-6 10 0 16 q6 -6 0 -16Z", fill="#9fd3ee", stroke="#4a8ab0", sw=1.5)])

    return draw


def flame(n):
    def draw(d):
        parts = []
        for k in range(5):
            x = 20 + k * 40
            h = 30 + ((k + n) % 3) * 10
            parts.append(path(f"M{x - 10} 60 Q{x - 12} {60 - h * 0.6} {x} {60 - h} Q{x + 12} {60 - h * 0.6} {x + 10} 60Z",
                              fill=d.vlin("#8ad0ff", "#2f5fd8", 60 - h, 60)))
        return group(parts)

    return draw


def cabinet(open_):
    import ui

    def draw(d):
        return group(ui.washing_cabinet(d, open_), "translate(40 0)")

    return draw


def puff(n):
    def draw(d):
        r = 16 + n * 6
        cy = 100 - n * 16
        return group([circle(60 - n * 4, cy, r, fill="#ffffff", op=0.85 - n * 0.12), circle(76 + n * 2, cy - 10, r * 0.7, fill="#ffffff", op=0.75 - n * 0.1),
                      circle(44, cy + 8, r * 0.5, fill="#ffffff", op=0.7 - n * 0.1)])

    return draw


def kettle_liquid(d):
    return path("M40 84 L160 84 C176 110 176 140 164 160 C150 174 50 174 36 160 C24 140 24 110 40 84Z", fill=d.vlin("#ffffff", "#c8c8c8", 84, 174))


def milk_pan_liquid(d):
    return group([path("M30 60 L150 60 L146 132 C144 140 36 140 34 132Z", fill=d.vlin("#ffffff", "#d0d0d0", 60, 140))])


def mask(outline):
    def draw(d):
        return path(outline, fill="#ffffff")

    return draw


def coffee_liquid(d):
    return ellipse(58, 31, 38, 5, fill="#ffffff")


def cup_star(d):
    return group([poly(star_pts(64, 64, 58, 26), fill=d.rad([(0, "#fffbd0"), (60, "#f4c21c"), (100, "#e08a1c")], 56, 52, 60), stroke=INK, sw=4),
                  poly(star_pts(56, 52, 14, 6), fill="#ffffff", op=0.6)])


def mint_leaves(d):
    import ingredients
    return group([ingredients.leaf(30 + k * 20, 16 + (k % 2) * 6, 22, 12, -40 + k * 35, "#4fae4a", sw=1.5) for k in range(4)])


def gauge(kind):
    def draw(d):
        if kind == "back":
            return group([rect(4, 4, 56, 312, fill="#3a2a20", rx=28, stroke=INK, sw=5), rect(14, 14, 36, 292, fill="#1e140e", rx=18)])
        if kind == "fill":
            return rect(0, 0, 36, 292, fill=d.vlin("#f4503a", "#f4c21c", 0, 292, "#f48a2a"), rx=18)
        if kind == "water_fill":
            return rect(0, 0, 36, 292, fill=d.vlin("#5fc0f0", "#2f6f9e", 0, 292), rx=18)
        if kind == "zone":
            return rect(0, 0, 48, 40, fill="#4fae4a", rx=8, op=0.7, stroke="#ffffff", sw=3)
        return poly([(0, 0), (24, 14), (0, 28)], fill="#ffffff", stroke=INK, sw=3)

    return draw


def pouring_track(d):
    # The cup's horizontal fill gauge: a dark pill with a water-blue groove, read left (empty) to right.
    return group([rect(3, 3, 226, 38, fill="#3a2a20", rx=19, stroke=INK, sw=5),
                  rect(14, 14, 204, 16, fill=d.hlin("#2f6f9e", "#5fc0f0", 14, 218), rx=8, op=0.85)])


def pouring_needle(d):
    # Points down onto the track; light from the upper left like every other brass piece.
    return group([poly([(4, 4), (24, 4), (14, 26)], fill=d.vlin(P["brass_light"], P["brass"], 4, 26), stroke=INK, sw=3),
                  circle(11, 9, 2.5, fill="#ffffff", op=0.5)])


def prep_slot(d):
    # A woven straw coaster where a cup or vessel stands on the table.
    return group([shadow(90, 40, 84, 14, 0.2),
                  ellipse(90, 34, 84, 24, fill=d.rad([(0, "#f2d27a"), (100, "#c9962e")], 70, 26, 90), stroke=INK, sw=4),
                  ellipse(90, 34, 62, 17, fill=None, stroke=P["brass_dark"], sw=2, op=0.7),
                  ellipse(90, 34, 40, 11, fill=None, stroke=P["brass_dark"], sw=2, op=0.6),
                  ellipse(70, 28, 26, 6, fill="#ffffff", op=0.3)])


def minigame_panel(d):
    return group([rect(6, 10, 788, 488, fill=P["shadow"], rx=34, op=0.3),
                  rect(6, 6, 788, 488, fill=d.vlin("#fdf4e2", "#e6cc9a", 6, 494), rx=34, stroke=P["brass_dark"], sw=8),
                  rect(40, 290, 420, 160, fill=d.vlin("#4a4f58", "#2a2e34", 290, 450), rx=18, stroke=INK, sw=4)])


def dial(d):
    return group([circle(64, 64, 56, fill=d.ball("#d8dde2", 64, 64, 56), stroke=INK, sw=5), rect(56, 12, 16, 60, fill="#d8382c", rx=8, stroke=INK, sw=3),
                  circle(64, 64, 14, fill="#4a4f58", stroke=INK, sw=3)])


def gas_on(d):
    return group([circle(32, 32, 26, fill=d.ball("#4fae4a", 32, 32, 26), stroke=INK, sw=4), highlight(24, 22, 8, 5, 0.6)])


def bubble(n):
    def draw(d):
        r = [8, 14, 18, 20][n - 1]
        parts = [circle(32, 32, r, fill="#ffffff", op=0.7, stroke="#d8d8d8", sw=2)]
        if n == 4:
            parts = [path(f"M{32 - r} 32 l6 -6 l6 6 l6 -8 l6 8 l6 -6 l6 6", stroke="#ffffff", sw=3)]
        else:
            parts.append(circle(28, 27, r * 0.25, fill="#ffffff"))
        return group(parts)

    return draw


def foam(n):
    def draw(d):
        h = [20, 40, 56, 48][n]
        parts = [path(f"M10 {120 - h} " + " ".join(f"Q{20 + i * 40} {100 - h - (i + n) % 2 * 20} {40 + i * 40} {120 - h}" for i in range(7)) + " L290 140 L10 140Z",
                      fill=d.vlin("#ffffff", "#dcdcdc", 60, 140))]
        for i in range(n + 1):
            parts.append(path(f"M{40 + i * 90} 120 q-4 {20 + n * 6} 0 {30 + n * 8}", stroke="#ffffff", sw=8))
        return group(parts)

    return draw


def order_card(vip):
    def draw(d):
        border = P["gold"] if vip else P["brass_dark"]
        top = "#6a3a8a" if vip else P["tile"]
        parts = [rect(6, 12, 244, 180, fill=P["shadow"], rx=22, op=0.25),
                 rect(6, 6, 244, 180, fill=d.vlin("#fffaf0", "#f0dcb4", 6, 186), rx=22, stroke=border, sw=6),
                 path("M6 50 L6 28 Q6 6 28 6 L228 6 Q250 6 250 28 L250 50Z", fill=top)]
        if vip:
            parts.append(poly([(128, 2), (146, 24), (172, 8), (164, 40), (92, 40), (84, 8), (110, 24)], fill=P["gold"], stroke=INK, sw=3))
        return group(parts)

    return draw


def order_bubble(vip):
    def draw(d):
        col = "#fff6e0" if not vip else "#f6ecff"
        border = P["gold_dark"] if vip else INK
        parts = [path("M24 8 L232 8 Q252 8 252 28 L252 148 Q252 168 232 168 L150 168 L128 196 L106 168 L24 168 Q4 168 4 148 L4 28 Q4 8 24 8Z",
                      fill=d.vlin("#ffffff", col, 8, 196), stroke=border, sw=5)]
        if vip:
            parts.append(rect(14, 18, 228, 140, fill="none", rx=16, stroke=P["gold"], sw=3))
        return group(parts)

    return draw


def bar(kind):
    def draw(d):
        if kind == "back":
            return group([rect(2, 2, 252, 36, fill="#3a2a20", rx=18, stroke=INK, sw=3), rect(8, 8, 240, 24, fill="#1e140e", rx=12)])
        return rect(0, 0, 240, 24, fill=d.vlin("#ffffff", "#d0d0d0", 0, 24), rx=12)

    return draw


def speech_bubble(d):
    return path("M30 6 L482 6 Q506 6 506 30 L506 170 Q506 194 482 194 L120 194 L70 234 L82 194 L30 194 Q6 194 6 170 L6 30 Q6 6 30 6Z",
                fill="#ffffff", stroke=INK, sw=6)


def highlight_glow(d):
    return circle(64, 64, 62, fill=d.rad([(0, "#fff8c0", 0.9), (60, "#fff0a0", 0.5), (100, "#fff0a0", 0.0)], 64, 64, 62))


def vignette(d):
    return rect(0, 0, 256, 256, fill=d.rad([(0, "#000000", 0.0), (70, "#000000", 0.0), (100, "#000000", 0.5)], 128, 128, 182))


def portable_stove(d):
    return v.gas_stove(d, v.Finish("portable"), 0, portable=True)


def default(fn, name, slot=0):
    def draw(d):
        return fn(d, v.Finish(name), slot)

    return draw


def milk_jar(d):
    """The milk bottle on the shelf; its contents image shows through the glass below the neck."""
    return group([shadow(80, 194, 56, 6),
                  path("M56 20 L104 20 L104 48 C132 60 136 80 136 100 L136 176 Q136 190 122 190 L38 190 Q24 190 24 176 L24 100 C24 80 28 60 56 48Z",
                       fill=d.hlin("#ffffff", "#9fc3cc", 24, 136), op=0.35),
                  path("M56 20 L104 20 L104 48 C132 60 136 80 136 100 L136 176 Q136 190 122 190 L38 190 Q24 190 24 176 L24 100 C24 80 28 60 56 48Z",
                       stroke=INK, sw=4),
                  rect(50, 8, 60, 18, fill=d.vlin("#4f9ad8", "#2f6f9e", 8, 26), rx=5, stroke=INK, sw=3),
                  rect(36, 100, 8, 70, fill="#ffffff", rx=4, op=0.7),
                  path("M30 130 L130 130", stroke=P["tile"], sw=5, op=0.8)])


def sweets_container(d):
    """A glass dome over a plate of sweets."""
    import ingredients
    return group([shadow(80, 192, 70, 7), ellipse(80, 176, 74, 14, fill=d.vlin("#ffffff", "#c8d2da", 162, 190), stroke=INK, sw=3.5),
                  ingredients.sweets_ingredient(d, 56, 150, 0.5), ingredients.sweets_ingredient(d, 104, 150, 0.5),
                  ingredients.sweets_ingredient(d, 80, 128, 0.5),
                  path("M14 172 C14 70 146 70 146 172Z", fill="#e8f4f6", op=0.3), path("M14 172 C14 70 146 70 146 172", stroke=INK, sw=4),
                  circle(80, 66, 10, fill=d.ball(P["brass"], 80, 66, 10), stroke=INK, sw=3),
                  path("M36 150 C36 110 52 94 70 88", stroke="#ffffff", sw=6, op=0.7)])


def styrofoam(d):
    return group([shadow(50, 114, 34, 4), path("M14 16 L86 16 L76 110 L24 110Z", fill=d.hlin("#ffffff", "#dcdcd4", 14, 86), stroke=INK, sw=3.5),
                  rect(10, 10, 80, 10, fill="#f4f4ee", rx=4, stroke=INK, sw=3), path("M20 50 L80 50", stroke=P["tile"], sw=4)])


def sweets_plate(d):
    import ingredients
    return group([ellipse(80, 50, 72, 18, fill=d.vlin("#ffffff", "#c8d2da", 32, 68), stroke=INK, sw=3.5),
                  ingredients.sweets_ingredient(d, 60, 32, 0.45), ingredients.sweets_ingredient(d, 100, 30, 0.45)])


def tea_spoon(d):
    return group([path("M10 60 L90 20", stroke=INK, sw=8), path("M10 60 L90 20", stroke="#c9d0d6", sw=4),
                  ellipse(100, 15, 14, 8, fill=d.ball("#c9d0d6", 100, 15, 12), stroke=INK, sw=3, transform="rotate(-27 100 15)")])


DRAWERS = {
    # One repeat each, at the size it has in the scene: the wall is 2800 wide for 1920 of pattern, the
    # others 2520 wide and as tall as their place on screen.
    "wall_tiles": (240, 700, wall, (350, 2800 * 700 / 1920)),
    "counter": (240, 300, counter, (315, 250)),
    "street": (320, 400, street, (420, 330)),
    "prep_table": (240, 500, prep_table, (315, 470)),
    "samovar_drip_1": (40, 100, samovar_drip(1)),
    "samovar_drip_2": (40, 100, samovar_drip(2)),
    "samovar_drip_3": (40, 100, samovar_drip(3)),
    "gas_flame_1": (200, 64, flame(1)),
    "gas_flame_2": (200, 64, flame(2)),
    "portable_stove": (180, 140, portable_stove),
    "washing_cabinet_closed": (380, 300, cabinet(False)),
    "washing_cabinet_open": (380, 300, cabinet(True)),
    "storage_shelf": (600, 200, default(v.shelf, "storage_shelf_default")),
    "kettle_body": (200, 200, default(v.kettle, "kettle_default", 0)),
    "kettle_lid": (200, 200, default(v.kettle, "kettle_default", 1)),
    "kettle_liquid": (200, 200, kettle_liquid),
    "chinese_kettle_liquid": (200, 200, kettle_liquid),
    "milk_pan_back": (220, 160, lambda d: v.milk_pan_back()),
    "milk_pan_liquid": (220, 160, milk_pan_liquid),
    "zimbrel_back": (v.ZIMBREL_W, v.ZIMBREL_H, lambda d: v.zimbrel_back()),
    "zimbrel_mask": (v.ZIMBREL_W, v.ZIMBREL_H, mask(v.ZIMBREL_LIQUID)),
    "handle_glass_mask": (v.HANDLE_W, v.HANDLE_H, mask(v.HANDLE_LIQUID)),
    "coffee_cup": (120, 100, lambda d: v.coffee_cup()),
    "coffee_cup_liquid": (120, 100, coffee_liquid),
    "saudi_cup": (100, 84, lambda d: v.saudi_cup()),
    "saudi_cup_liquid": (100, 84, lambda d: ellipse(50, 31, 28, 4, fill="#ffffff")),
    "chinese_cup_liquid": (120, 100, lambda d: ellipse(60, 31, 40, 6, fill="#ffffff")),
    "milk_jar": (160, 200, lambda d: milk_jar(d)),
    "sweets_container": (160, 200, lambda d: sweets_container(d)),
    "styrofoam_cup": (100, 120, lambda d: styrofoam(d)),
    "pouring_gauge_back": (64, 320, gauge("back")),
    "cup_star": (128, 128, cup_star),
    "mint_leaves": (128, 40, mint_leaves),
    "sweets_plate": (160, 80, sweets_plate),
    "tea_spoon": (120, 70, tea_spoon),
    "heating_gauge_back": (64, 320, gauge("back")),
    "heating_gauge_fill": (36, 292, gauge("fill")),
    "pouring_gauge_fill": (36, 292, gauge("water_fill")),
    "gauge_zone": (48, 40, gauge("zone")),
    "pouring_gauge_track": (232, 44, pouring_track),
    "pouring_gauge_needle": (28, 30, pouring_needle),
    "prep_slot": (180, 60, prep_slot),
    "gauge_marker": (24, 28, gauge("marker")),
    "minigame_panel": (800, 500, minigame_panel),
    "minigame_dial": (128, 128, dial),
    "minigame_gas_on": (64, 64, gas_on),
    "minigame_foam_start": (300, 140, foam(0)),
    "order_card": (256, 192, order_card(False)),
    "order_card_vip": (256, 192, order_card(True)),
    "order_bubble": (256, 200, order_bubble(False)),
    "order_bubble_vip": (256, 200, order_bubble(True)),
    "satisfaction_bar_back": (256, 40, bar("back")),
    "satisfaction_bar_fill": (240, 24, bar("fill")),
    "speech_bubble": (512, 240, speech_bubble),
    "highlight_glow": (128, 128, highlight_glow),
    "vignette": (256, 256, vignette),
}
for n in range(1, 5):
    DRAWERS[f"kettle_steam_{n}"] = (128, 128, puff(n - 1))
    DRAWERS[f"minigame_bubble_{n}"] = (64, 64, bubble(n))
for n in range(1, 4):
    DRAWERS[f"minigame_foam_{n}"] = (300, 140, foam(n))
for city in cities.CITIES:
    for t in ("morning", "dusk", "night"):
        DRAWERS[f"backdrop_{city}_{t}"] = (1920, 1080, (lambda c, tt: lambda d: cities.skyline(d, c, 1920, 1080, tt))(city, t))


def draw(name):
    if name not in DRAWERS:
        return None
    w, h, fn, *size = DRAWERS[name]
    d = Doc(w, h, *size)
    d.add(fn(d))
    return d.text()


def own_ids():
    return ["scene/" + k for k in DRAWERS]
