"""UI sprites: the sprite database's marks and emotes, and the chrome (panels, buttons, cards, stickers...)."""

import math

import customers
import ingredients
import recipes
import vessels as v
from svg import P, Doc, arc_path, circle, dark, ellipse, evil_eye, group, highlight, light, line, path, poly, rect
from svg import shadow, star_pts, sun
from svg import f as F

INK = P["ink"]


def doc(w, h, *parts):
    d = Doc(w, h)
    for p in parts:
        d.add(p(d) if callable(p) else p)
    return d.text()


# ---- marks ----------------------------------------------------------------------------------------


def badge(d, colour, r=54, cx=64, cy=64):
    return group([circle(cx, cy + 3, r, fill=P["shadow"], op=0.2),
                  circle(cx, cy, r, fill=d.ball(colour, cx, cy, r), stroke=INK, sw=5)])


def check(d):
    return group([badge(d, "#4fae4a"), path("M36 66 L56 86 L94 44", stroke="#ffffff", sw=14)])


def cross_mark(cx=64, cy=64, s=1.0, colour="#ffffff", sw=14):
    return path(f"M{F(cx - 24 * s)} {F(cy - 24 * s)} L{F(cx + 24 * s)} {F(cy + 24 * s)} M{F(cx + 24 * s)} {F(cy - 24 * s)} L{F(cx - 24 * s)} {F(cy + 24 * s)}",
                stroke=colour, sw=sw * s)


def cross(d):
    return group([badge(d, "#d8382c"), cross_mark()])


def crossed_cup(cup):
    def draw(d):
        return group([cup(d), cross_mark(64, 64, 1.2, "#d8382c", 12)])

    return draw


def small_zimbrel(d):
    return group([v.zimbrel_glass(d, v.Finish("zimbrel_glass_default"), 0)], "translate(22 -6) scale(0.84)")


def small_handle(d):
    return group([v.handle_glass(d, v.Finish("zimbrel_with_handle_default"), 0)], "translate(6 4) scale(0.86)")


def small_coffee(d):
    return group([v.coffee_cup()], "translate(0 6) scale(1.1)")


def overheat(d):
    flame = "M64 8 C76 28 96 36 92 64 C90 80 78 90 64 90 C50 90 38 80 36 64 C34 48 46 40 48 24 C56 34 58 40 60 44 C62 32 60 20 64 8Z"
    return group([badge(d, "#f4a43a"), path(flame, fill=d.vlin("#ffe27a", "#d8301c", 8, 90, "#f4741c"), stroke=INK, sw=4, transform="translate(8 14) scale(0.78)")])


def cold(d):
    arms = []
    for k in range(6):
        a = k * 60
        arms.append(group([line(64, 64, 64, 26, "#ffffff", 7), line(64, 38, 54, 30, "#ffffff", 5), line(64, 38, 74, 30, "#ffffff", 5)],
                          f"rotate({a} 64 64)"))
    return group([badge(d, "#5fa8e0")] + arms)


def unheated(d):
    return group([badge(d, "#9aa4ae"), path("M40 84 Q64 92 88 84 L84 54 L44 54Z", fill="#ffffff", stroke=INK, sw=4),
                  path("M54 44 q-6 -8 0 -16 M74 44 q-6 -8 0 -16", stroke="#ffffff", sw=4, op=0.5), cross_mark(92, 36, 0.45, "#d8382c", 12)])


def little_liquid(d):
    return group([badge(d, "#f2c84b"), path("M40 30 L88 30 L82 96 L46 96Z", fill="#ffffff", stroke=INK, sw=4),
                  path("M44 82 L84 82 L82 96 L46 96Z", fill="#c8603a"), path("M64 40 L64 66 M54 58 L64 70 L74 58", stroke=INK, sw=5)])


def empty(d):
    return ""


def emote(mood):
    def draw(d):
        bubble = path("M20 20 L108 20 Q116 20 116 28 L116 84 Q116 92 108 92 L56 92 L36 112 L40 92 L20 92 Q12 92 12 84 L12 28 Q12 20 20 20Z",
                      fill="#ffffff", stroke=INK, sw=5)
        if mood == "happy":
            inner = [path("M64 82 C40 64 30 52 38 42 C46 32 58 36 64 46 C70 36 82 32 90 42 C98 52 88 64 64 82Z", fill="#e8385a", stroke=INK, sw=3)]
        else:
            inner = [path("M46 36 l14 14 m-14 0 l14 -14 M70 60 l14 14 m-14 0 l14 -14", stroke="#d8282a", sw=7),
                     path("M40 62 q8 -6 16 0 M76 36 q8 6 16 0", stroke="#d8282a", sw=5)]
        return group([bubble] + inner)

    return draw


def face_icon(colour, mouth, brows=None):
    def draw(d):
        parts = [circle(64, 64, 52, fill=d.ball(colour, 64, 64, 52), stroke=INK, sw=5),
                 ellipse(46, 54, 6, 9, fill=INK), ellipse(82, 54, 6, 9, fill=INK), path(mouth, stroke=INK, sw=6)]
        if brows:
            parts.append(path(brows, stroke=INK, sw=6))
        return group(parts)

    return draw


def refill_indicator(d):
    return group([badge(d, P["tile"]), path(arc_path(64, 64, 30, 200, 470), stroke="#ffffff", sw=10),
                  poly([(84, 20), (100, 42), (74, 46)], fill="#ffffff")])


def empty_indicator(d):
    return group([badge(d, "#d8382c"), rect(56, 26, 16, 50, fill="#ffffff", rx=8), circle(64, 94, 9, fill="#ffffff")])


# ---- chrome ---------------------------------------------------------------------------------------


def panel(fill_top, fill_bottom, border=P["brass_dark"], w=256, h=256, r=28):
    def draw(d):
        return group([rect(4, 8, w - 8, h - 10, fill=P["shadow"], rx=r, op=0.25),
                      rect(4, 4, w - 8, h - 12, fill=d.vlin(fill_top, fill_bottom, 4, h - 8), rx=r, stroke=border, sw=6),
                      rect(14, 14, w - 28, h - 32, fill="none", rx=r - 10, stroke=P["brass_light"], sw=2, op=0.7)])

    return draw


def tile_band(d):
    parts = [rect(0, 0, 256, 64, fill=P["tile_dark"], rx=18)]
    for i in range(8):
        parts.append(group([rect(0, 0, 22, 22, fill=P["tile_light"] if i % 2 else "#ffffff", rx=3, op=0.8)], f"translate({14 + i * 31} 21) rotate(45 11 11)"))
    return group(parts + [rect(0, 0, 256, 64, fill="none", rx=18, stroke=P["brass_dark"], sw=5)])


def button(colour, w=256, h=96):
    def draw(d):
        return group([rect(4, 10, w - 8, h - 12, fill=dark(colour, 0.45), rx=h / 2 - 6),
                      rect(4, 4, w - 8, h - 14, fill=d.vlin(light(colour, 0.3), dark(colour, 0.1), 4, h - 10), rx=h / 2 - 8, stroke=INK, sw=4),
                      rect(24, 12, w - 48, 14, fill="#ffffff", rx=7, op=0.35)])

    return draw


def round_button(colour, glyph):
    def draw(d):
        return group([circle(64, 68, 56, fill=dark(colour, 0.45)), circle(64, 62, 56, fill=d.ball(colour, 64, 62, 56), stroke=INK, sw=5),
                      ellipse(56, 30, 26, 9, fill="#ffffff", op=0.35), glyph(d)])

    return draw


G = {
    "close": lambda d: cross_mark(64, 62, 0.9),
    "pause": lambda d: group([rect(44, 36, 14, 52, fill="#ffffff", rx=4), rect(70, 36, 14, 52, fill="#ffffff", rx=4)]),
    "play": lambda d: poly([(50, 34), (92, 62), (50, 90)], fill="#ffffff"),
    "back": lambda d: path("M78 34 L48 62 L78 90", stroke="#ffffff", sw=14),
    "next": lambda d: path("M50 34 L80 62 L50 90", stroke="#ffffff", sw=14),
    "settings": lambda d: group([poly(star_pts(64, 62, 34, 26, 8), fill="#ffffff"), circle(64, 62, 11, fill=P["tile"])]),
    "shop": lambda d: group([path("M36 50 L92 50 L86 92 L42 92Z", fill="#ffffff"), path("M50 50 Q50 28 64 28 Q78 28 78 50", stroke="#ffffff", sw=6)]),
    "calendar": lambda d: group([rect(34, 36, 60, 54, fill="#ffffff", rx=6), rect(34, 36, 60, 14, fill="#d8382c", rx=6),
                                 rect(44, 58, 10, 8, fill=P["tile"]), rect(60, 58, 10, 8, fill=P["tile"]), rect(76, 58, 10, 8, fill=P["tile"]),
                                 rect(44, 72, 10, 8, fill=P["tile"])]),
    "book": lambda d: group([path("M30 40 Q48 32 62 42 L62 92 Q48 82 30 90Z", fill="#ffffff"), path("M98 40 Q80 32 66 42 L66 92 Q80 82 98 90Z", fill="#ffffff")]),
    "sound_on": lambda d: group([poly([(34, 50), (50, 50), (68, 34), (68, 90), (50, 74), (34, 74)], fill="#ffffff"),
                                 path("M78 46 Q88 62 78 78 M86 38 Q102 62 86 86", stroke="#ffffff", sw=5)]),
    "sound_off": lambda d: group([poly([(34, 50), (50, 50), (68, 34), (68, 90), (50, 74), (34, 74)], fill="#ffffff"),
                                  path("M78 48 L98 76 M98 48 L78 76", stroke="#ffffff", sw=6)]),
    "language": lambda d: group([circle(64, 62, 28, stroke="#ffffff", sw=5), path("M36 62 L92 62 M64 34 Q46 62 64 90 Q82 62 64 34", stroke="#ffffff", sw=4)]),
    "bug": lambda d: group([ellipse(64, 66, 18, 24, fill="#ffffff"), circle(64, 40, 10, fill="#ffffff"),
                            path("M46 56 L32 48 M46 70 L30 70 M46 84 L34 92 M82 56 L96 48 M82 70 L98 70 M82 84 L94 92", stroke="#ffffff", sw=4)]),
}


def toggle(on):
    def draw(d):
        c = "#4fae4a" if on else "#9aa4ae"
        return group([rect(4, 8, 120, 56, fill=d.vlin(dark(c, 0.2), light(c, 0.2), 8, 64), rx=28, stroke=INK, sw=4),
                      circle(96 if on else 36, 36, 22, fill=d.ball("#ffffff", 96 if on else 36, 36, 22), stroke=INK, sw=3.5)])

    return draw


def star(filled):
    def draw(d):
        pts = star_pts(64, 68, 56, 26)
        if filled:
            return group([poly(star_pts(64, 72, 56, 26), fill=P["shadow"], op=0.2),
                          poly(pts, fill=d.rad([(0, "#fff2a0"), (60, "#f4c21c"), (100, "#d8901c")], 54, 52, 64), stroke=INK, sw=5),
                          poly(star_pts(56, 56, 14, 6), fill="#ffffff", op=0.5)])
        return poly(pts, fill="#6a5a4a", stroke=INK, sw=5, op=0.7)

    return draw


def cash(d):
    return group([circle(64, 70, 50, fill=P["shadow"], op=0.2),
                  circle(64, 64, 50, fill=d.rad([(0, "#fff0a0"), (65, P["gold"]), (100, P["gold_dark"])], 50, 48, 64), stroke=INK, sw=5),
                  circle(64, 64, 36, fill="none", stroke=P["gold_dark"], sw=4),
                  poly(star_pts(64, 64, 22, 10, 8), fill="#fff4c0", stroke=P["gold_dark"], sw=2.5),
                  highlight(44, 42, 10, 5, 0.6)])


def cash_pile(d):
    return group([group([cash(d)], f"translate({x} {y}) scale(0.6)") for x, y in ((4, 44), (48, 44), (26, 22), (70, 20), (40, 0))])


def chest(d):
    return group([shadow(64, 112, 50, 8), rect(16, 52, 96, 56, fill=d.vlin(P["wood_light"], P["wood_dark"], 52, 108), rx=6, stroke=INK, sw=4),
                  path("M16 56 Q16 20 64 20 Q112 20 112 56Z", fill=d.vlin(P["wood_light"], P["wood"], 20, 56), stroke=INK, sw=4),
                  rect(56, 48, 16, 22, fill=P["gold"], rx=3, stroke=INK, sw=3), line(16, 56, 112, 56, P["brass"], 5),
                  line(40, 22, 40, 108, P["brass"], 5), line(88, 22, 88, 108, P["brass"], 5)])


def padlock(d):
    return group([path("M38 56 L38 40 Q38 14 64 14 Q90 14 90 40 L90 56", stroke=INK, sw=14), path("M38 56 L38 40 Q38 14 64 14 Q90 14 90 40 L90 56", stroke="#c9d0d6", sw=7),
                  rect(26, 52, 76, 62, fill=d.vlin(P["brass_light"], P["brass_dark"], 52, 114, P["gold"]), rx=10, stroke=INK, sw=5),
                  circle(64, 78, 8, fill=INK), rect(60, 80, 8, 18, fill=INK, rx=3)])


def lock_strip(d):
    parts = [rect(0, 0, 512, 48, fill="#2a2a2e")]
    for i in range(12):
        parts.append(poly([(i * 48, 0), (i * 48 + 24, 0), (i * 48 - 24, 48), (i * 48 - 48, 48)], fill="#f4c21c"))
    return group(parts + [rect(0, 0, 512, 48, fill="none", stroke=INK, sw=4)])


def calendar_cell(fill, border, top=None):
    def draw(d):
        parts = [rect(4, 4, 120, 120, fill=fill, rx=14, stroke=border, sw=5)]
        if top:
            parts.append(path("M4 34 L4 18 Q4 4 18 4 L110 4 Q124 4 124 18 L124 34Z", fill=top))
        return group(parts)

    return draw


def marker_done(d):
    return group([circle(64, 64, 40, fill="none", stroke="#4fae4a", sw=10), path("M44 64 L58 78 L86 48", stroke="#4fae4a", sw=10)])


def marker_today(d):
    return group([circle(64, 64, 54, fill="none", stroke="#d8382c", sw=8), circle(64, 64, 46, fill="none", stroke="#ffffff", sw=3, op=0.7)])


def shop_card(selected):
    def draw(d):
        border = P["gold"] if selected else P["brass_dark"]
        return group([rect(6, 12, 244, 310, fill=P["shadow"], rx=22, op=0.25),
                      rect(6, 6, 244, 310, fill=d.vlin("#fffaf0", "#f0dcb4", 6, 316), rx=22, stroke=border, sw=8 if selected else 5),
                      rect(22, 22, 212, 190, fill=d.vlin("#e6f0f4", "#c8dce6", 22, 212), rx=14),
                      rect(22, 232, 212, 64, fill=P["tile_dark"], rx=14, op=0.9)])

    return draw


def ribbon(colour):
    def draw(d):
        return group([path("M4 10 L124 10 L112 34 L124 58 L4 58 L16 34Z", fill=d.vlin(light(colour, 0.2), dark(colour, 0.2), 10, 58), stroke=INK, sw=4),
                      line(16, 18, 112, 18, "#ffffff", 3, 0.5)])

    return draw


def equipped_badge(d):
    return group([badge(d, "#4fae4a", 40, 48, 48), path("M28 48 L42 62 L68 34", stroke="#ffffff", sw=10)])


def daily_card(state):
    def draw(d):
        top = {"claimed": "#9aa4ae", "today": P["gold"], "locked": P["tile"]}[state]
        parts = [rect(6, 10, 180, 236, fill=P["shadow"], rx=20, op=0.25),
                 rect(6, 6, 180, 236, fill=d.vlin("#fffaf0", "#ead2a6", 6, 242), rx=20, stroke=dark(top, 0.3), sw=6),
                 path("M6 50 L6 26 Q6 6 26 6 L166 6 Q186 6 186 26 L186 50Z", fill=top)]
        if state == "claimed":
            parts.append(group([check(d)], "translate(50 110) scale(0.7)"))
        return group(parts)

    return draw


# ---- achievement stickers -------------------------------------------------------------------------

ACHIEVEMENTS = [
    "unlock_location_erbil", "unlock_location_baghdad", "unlock_location_jordan", "unlock_location_riyadh",
    "unlock_location_china", "serve_sweets", "serve10_customer", "serve100_customer", "unlock_item_green_tea",
    "unlock_item_milk", "unlock_item_cardamom", "unlock_item_cinnamon", "unlock_item_flower",
    "unlock_item_lemo_basrai", "serve_goo_to_customer", "unlock_item_coffee", "unlock_item_saudi_coffee",
    "unlock_item_saffron", "unlock_item_mint",
]
CITY_COLOUR = {"erbil": "#d8382c", "baghdad": "#2f8a6a", "jordan": "#c8603a", "riyadh": "#2f7a3a", "china": "#c8283a"}
STICKER_ING = {"green_tea": "green_tea_leaves", "milk": "milk", "cardamom": "cardamom", "cinnamon": "cinnamomum_stick",
               "flower": "flower", "lemo_basrai": "lemon_basrai", "coffee": "coffee", "saudi_coffee": "saudi_coffee",
               "saffron": "saffron", "mint": "mint"}


def sticker(name):
    def draw(d):
        colour = P["tile"]
        inner = []
        if name.startswith("unlock_location_"):
            city = name[len("unlock_location_"):]
            colour = CITY_COLOUR[city]
            import cities
            inner.append(cities.landmark(d, city, 64, 96, 0.3))
        elif name.startswith("unlock_item_"):
            colour = "#4f8f3a"
            inner.append(ingredients.PIECES[STICKER_ING[name[len("unlock_item_"):]]](d, 64, 64, 0.62))
        elif name == "serve_sweets":
            colour = "#c8603a"
            inner.append(ingredients.sweets_ingredient(d, 64, 62, 0.7))
        elif name == "serve_goo_to_customer":
            colour = "#5fa83a"
            inner.append(recipes.cup_with_drink(d, "goo", 64, 70, 0.5))
        else:
            colour = P["brass"]
            n = 1 if name == "serve10_customer" else 3
            for k in range(n):
                x = 64 + (k - (n - 1) / 2) * 26
                inner.append(group([circle(x, 52, 12, fill="#f1c9a5", stroke=INK, sw=3), path(f"M{x - 18} 92 Q{x - 18} 68 {x} 68 Q{x + 18} 68 {x + 18} 92Z", fill=P["tile"], stroke=INK, sw=3)]))
            inner.append(poly(star_pts(100, 26, 14, 6), fill=P["gold"], stroke=INK, sw=2))
        scallop = star_pts(64, 64, 60, 54, 16)
        return group([poly(scallop, fill="#ffffff", stroke=INK, sw=3), circle(64, 64, 50, fill=d.ball(light(colour, 0.25), 64, 64, 50), stroke=dark(colour, 0.3), sw=4)] + inner)

    return draw


# ---- tutorial pictures, comic, misc ---------------------------------------------------------------


def tutorial(kind):
    def draw(d):
        parts = [rect(4, 4, 376, 248, fill=d.vlin("#fdf4e2", "#ecd6ae", 4, 252), rx=20, stroke=P["brass_dark"], sw=6)]
        hand = group([path("M0 0 L0 -34 Q0 -42 7 -42 Q14 -42 14 -34 L14 -10 L34 -6 Q44 -4 42 8 L36 34 L6 34 Q-6 20 -10 8 Q-12 0 0 0Z", fill="#f1c9a5", stroke=INK, sw=3)])
        if kind == "explain_customer_cards_and_taking_orders":
            parts += [group([customers.outfit(d, customers.Look("global_man_local_adult", 0), "normal")[i] for i in range(len(customers.outfit(d, customers.Look("global_man_local_adult", 0), "normal")))], "translate(30 40) scale(0.62)"),
                      rect(210, 40, 140, 110, fill="#ffffff", rx=16, stroke=INK, sw=4), recipes.cup_with_drink(d, "black_tea", 252, 96, 0.45),
                      ingredients.sugar(d, 316, 96, 0.4), group([hand], "translate(300 170)")]
        elif kind == "explain_preparing_tea_then_serving":
            parts += [group([v.kettle(d, v.Finish("kettle_silver"), 0), v.kettle(d, v.Finish("kettle_silver"), 1)], "translate(30 50) scale(0.8)"),
                      path("M196 120 Q236 80 270 120", stroke=P["tile"], sw=8), poly([(262, 104), (282, 128), (256, 130)], fill=P["tile"]),
                      recipes.cup_with_drink(d, "black_tea", 316, 150, 0.75), group([hand], "translate(120 200)")]
        elif kind == "explain_preparing_milk":
            parts += [group([v.milk_pan(d, v.Finish("milkpot_default_skin"), 0)], "translate(30 60)"), group([v.gas_stove(d, v.Finish("gas_stove_blue"), 0)], "translate(30 130) scale(0.9)"),
                      poly(star_pts(320, 90, 40, 18), fill=P["gold"], stroke=INK, sw=4), group([hand], "translate(300 190)")]
        else:
            parts += [group(washing_cabinet(d, True), "translate(40 30) scale(0.55)"), group([v.zimbrel_glass(d, v.Finish("zimbrel_glass_default"), 0)], "translate(240 70)"),
                      path("M210 140 Q190 100 150 110", stroke=P["tile"], sw=8), group([hand], "translate(280 200)")]
        return group(parts)

    return draw


def washing_cabinet(d, open_):
    parts = [rect(0, 0, 300, 300, fill=d.vlin(P["wood_light"], P["wood_dark"], 0, 300), rx=14, stroke=INK, sw=5),
             rect(20, 20, 260, 150, fill=d.vlin("#d8e6ee", "#9fb8c8", 20, 170), rx=8, stroke=INK, sw=4)]
    for i in range(5):
        parts.append(rect(30 + i * 50, 30, 40, 40, fill=P["tile_light"] if i % 2 else "#ffffff", rx=4, op=0.8))
    parts.append(path("M150 30 L150 60 Q150 70 140 70", stroke="#c9d0d6", sw=10))
    if open_:
        parts += [rect(20, 180, 260, 106, fill="#2a1a10", rx=8), path("M20 180 L-30 196 L-30 300 L20 286Z", fill=P["wood"], stroke=INK, sw=4),
                  group([group([v.zimbrel_glass(d, v.Finish("zimbrel_glass_default"), 0)], f"translate({60 + k * 70} 200) scale(0.55)") for k in range(3)])]
    else:
        parts += [rect(20, 180, 260, 106, fill=d.vlin(P["wood_light"], P["wood"], 180, 286), rx=8, stroke=INK, sw=4),
                  rect(40, 196, 220, 74, fill="none", rx=6, stroke=P["wood_dark"], sw=3), circle(250, 232, 8, fill=P["brass"], stroke=INK, sw=2)]
    return parts


def comic(n):
    """Ten frames of the intro: arriving in the city, the old tea house, learning, the first customer, success."""
    import cities

    def draw(d):
        parts = [rect(0, 0, 640, 400, fill=d.vlin("#fde7c0", "#f4b878", 0, 400))]
        if n in (1, 2):
            parts.append(cities.skyline(d, "erbil", 640, 400, "morning" if n == 1 else "dusk"))
        elif n in (3, 4, 8):
            parts.append(rect(0, 0, 640, 400, fill=d.vlin(P["tile_light"], P["tile"], 0, 400)))
            for i in range(10):
                parts.append(group([rect(0, 0, 40, 40, fill="#ffffff", rx=4, op=0.35)], f"translate({i * 66 + 10} 40) rotate(45 20 20)"))
            parts.append(rect(0, 280, 640, 120, fill=d.vlin(P["wood_light"], P["wood_dark"], 280, 400)))
        else:
            parts.append(rect(0, 0, 640, 400, fill=d.vlin("#fff4dc", "#f2cf94", 0, 400)))
            parts.append(rect(0, 300, 640, 100, fill=d.vlin(P["wood_light"], P["wood_dark"], 300, 400)))
        people = {1: [("erbil_man_klash", "happy", 120)], 2: [("erbil_man_klash", "sad", 120), ("erbil_elder_shepherd", "normal", 380)],
                  3: [("erbil_elder_shepherd", "happy", 360)], 4: [("erbil_man_klash", "normal", 80)], 5: [("global_man_local_adult", "normal", 380)],
                  6: [("global_man_local_adult", "sad", 380)], 7: [("global_man_local_adult", "happy", 380)], 8: [("erbil_man_klash", "happy", 80), ("erbil_elder_shepherd", "happy", 380)],
                  9: [("global_woman_local_adult", "happy", 60), ("global_man_tourist", "happy", 240), ("global_boy_local_teen", "happy", 420)],
                  10: [("erbil_man_klash", "happy", 200)]}[n]
        for key, mood, x in people:
            layers = customers.outfit(d, customers.Look(key, 0), mood)
            parts.append(group(layers, f"translate({x} 130) scale(0.85)"))
        if n in (3, 4):
            parts.append(group([v.samovar(d, v.Finish("samovar_default"), 0), v.samovar(d, v.Finish("samovar_default"), 1)], "translate(300 100) scale(0.75)" if n == 4 else "translate(60 110) scale(0.75)"))
        if n in (5, 6, 7, 10):
            parts.append(recipes.cup_with_drink(d, "black_tea" if n != 6 else "goo", 250, 270, 1.0))
        if n == 7 or n == 10:
            for k in range(3):
                parts.append(poly(star_pts(200 + k * 60, 60, 26, 11), fill=P["gold"], stroke=INK, sw=3))
        if n == 9:
            parts.append(group([cash(d)], "translate(540 40) scale(0.7)"))
        parts.append(rect(6, 6, 628, 388, fill="none", rx=10, stroke=INK, sw=10))
        return group(parts)

    return draw


def loading_tile(d):
    parts = [rect(0, 0, 128, 128, fill=P["tile_dark"])]
    for x, y in ((0, 0), (128, 0), (0, 128), (128, 128), (64, 64)):
        parts.append(poly([(x, y - 40), (x + 40, y), (x, y + 40), (x - 40, y)], fill=P["tile"], stroke=P["tile_light"], sw=3))
        parts.append(circle(x, y, 10, fill=P["brass_light"]))
    for x, y in ((64, 0), (0, 64), (128, 64), (64, 128)):
        parts.append(group([evil_eye(x, y, 9)]))
    return group(parts)


def app_icon(d):
    return group([rect(0, 0, 512, 512, fill=d.rad([(0, P["tile_light"]), (100, P["tile_dark"])], 200, 160, 420), rx=96),
                  circle(256, 250, 190, fill="#fdf1d8", op=0.25),
                  recipes.cup_with_drink(d, "black_tea", 256, 270, 2.5), recipes.steam(256, 72, 0.9),
                  rect(0, 0, 512, 512, fill="none", rx=96, stroke=P["brass"], sw=16)])


def logo(d):
    return group([ellipse(256, 128, 240, 110, fill=d.vlin(P["tile"], P["tile_dark"], 18, 238), stroke=P["brass"], sw=10),
                  ellipse(256, 128, 220, 92, fill="none", stroke=P["brass_light"], sw=3),
                  recipes.cup_with_drink(d, "black_tea", 256, 132, 1.2), recipes.steam(256, 40, 0.9),
                  group([small_f(d, 110), small_f(d, 402)])])


def small_f(d, x):
    from svg import small_flower
    return small_flower(x, 128, 22, "#d9577a", P["gold"])


def recipe_book_cover(d):
    return group([rect(10, 14, 300, 400, fill=P["shadow"], rx=16, op=0.25),
                  rect(10, 8, 300, 400, fill=d.hlin("#8a2a1a", "#5a1a0e", 10, 310, "#a8382a"), rx=16, stroke=INK, sw=6),
                  rect(10, 8, 30, 400, fill="#4a140a", rx=8),
                  rect(70, 60, 200, 280, fill="none", rx=12, stroke=P["gold"], sw=6),
                  recipes.cup_with_drink(d, "black_tea", 170, 200, 1.1)])


def recipe_book_page(d):
    return group([rect(4, 4, 472, 632, fill=d.hlin("#f2dfb8", "#fdf4e0", 4, 476), rx=10, stroke=P["brass_dark"], sw=4),
                  rect(24, 24, 432, 592, fill="none", rx=6, stroke=P["tile"], sw=2, op=0.6)] +
                 [line(50, 380 + i * 40, 430, 380 + i * 40, "#d8c4a0", 2) for i in range(6)])


def bookmark(d):
    return path("M8 0 L56 0 L56 120 L32 100 L8 120Z", fill=d.hlin("#d8382c", "#8a1f17", 8, 56), stroke=INK, sw=4)


def hud_clock(d):
    parts = [circle(64, 64, 56, fill=d.ball("#fdf4e2", 64, 64, 56), stroke=P["brass_dark"], sw=8)]
    for k in range(12):
        a = math.radians(k * 30)
        parts.append(line(64 + math.cos(a) * 42, 64 + math.sin(a) * 42, 64 + math.cos(a) * 50, 64 + math.sin(a) * 50, INK, 4 if k % 3 == 0 else 2))
    return group(parts + [circle(64, 64, 6, fill=INK)])


def clock_hand(d):
    return group([rect(60, 20, 8, 48, fill="#d8382c", rx=4, stroke=INK, sw=2)])


def menu_shade(d):
    """The warm dusk rising under the main menu's words: clear at the top, deepest over the lowest tenth."""
    shade = "#331a0a"
    return rect(0, 0, 64, 512, fill=d.lin([(0, shade, 0.0), (45, shade, 0.25), (81, shade, 0.43), (100, shade, 0.43)], 0, 0, 0, 512))


def pill(colour):
    def draw(d):
        return rect(4, 4, 248, 72, fill=d.vlin(light(colour, 0.15), dark(colour, 0.2), 4, 76), rx=36, stroke=P["brass_dark"], sw=5)

    return draw


def tint_card(w, h, r):
    """A near-white card for images the game tints (shop card faces, calendar cells)."""

    def draw(d):
        return group([rect(4, 8, w - 8, h - 10, fill="#000000", rx=r, op=0.18),
                      rect(4, 4, w - 8, h - 10, fill=d.vlin("#ffffff", "#e4e4e4", 4, h - 6), rx=r),
                      rect(12, 10, w - 24, 10, fill="#ffffff", rx=5, op=0.8)])

    return draw


def tint_ring(w, h, r, sw):
    def draw(d):
        return rect(sw / 2 + 2, sw / 2 + 2, w - sw - 4, h - sw - 4, fill="none", rx=r, stroke="#ffffff", sw=sw)

    return draw


def lock_strip_tile(d):
    """Warning stripes that tile along the strip's length (the game scrolls the texture)."""
    parts = [rect(0, 0, 64, 256, fill="#2a2a2e")]
    for k in range(-1, 6):
        y = k * 64
        parts.append(poly([(0, y), (0, y + 32), (64, y + 96), (64, y + 64)], fill="#f4c21c"))
    return group(parts)


def confetti(d):
    return rect(2, 6, 20, 12, fill="#ffffff", rx=2)


def discount(d):
    return group([badge(d, "#d8382c"), path("M40 88 L88 40", stroke="#ffffff", sw=10), circle(44, 44, 10, stroke="#ffffff", sw=7),
                  circle(84, 84, 10, stroke="#ffffff", sw=7)])


def tip_boost(d):
    return group([group([cash(d)], "translate(6 22) scale(0.75)"), path("M96 84 L96 30 M78 48 L96 28 L114 48", stroke="#4fae4a", sw=11),
                  path("M96 84 L96 30 M78 48 L96 28 L114 48", stroke="#8ad86a", sw=5)])


def tab_icon(fn):
    def draw(d):
        return fn(d)

    return draw


def white_square(d):
    return rect(0, 0, 64, 64, fill="#ffffff")


def white_round(d):
    return rect(0, 0, 96, 96, fill="#ffffff", rx=24)


def arrow_hint(d):
    return group([path("M64 10 L110 60 L82 60 L82 118 L46 118 L46 60 L18 60Z", fill=P["gold"], stroke=INK, sw=5)])


def shop_cash_offer(d):
    return group([shadow(128, 180, 90, 12), group([chest(d)], "translate(48 60) scale(1.25)"),
                  group([cash_pile(d)], "translate(40 0) scale(1.4)")])


def milk_set_bundle(d):
    return group([shadow(128, 184, 100, 10), group([v.milk_pan(d, v.Finish("milkpot_default_skin"), 0)], "translate(20 40) scale(0.9)"),
                  group([ingredients.milk(d, 0, 0, 1)], "translate(190 120) scale(0.9)"),
                  group([ribbon(P["red"])(d)], "translate(64 -4)")])


DRAWERS = {
    # the sprite database
    "empty": (128, 128, empty),
    "angry_emote": (128, 128, emote("angry")),
    "happy_emote": (128, 128, emote("happy")),
    "satisfaction_happy": (128, 128, face_icon("#7cc84a", "M38 78 Q64 104 90 78")),
    "satisfaction_neutral": (128, 128, face_icon("#f4c21c", "M40 86 L88 86")),
    "satisfaction_angry": (128, 128, face_icon("#e8503a", "M40 94 Q64 74 88 94", "M32 36 L56 46 M96 36 L72 46")),
    "checkmark": (128, 128, check),
    "cross": (128, 128, cross),
    "cross_zimbrel": (128, 128, crossed_cup(small_zimbrel)),
    "cross_zimbrel_with_handle": (128, 128, crossed_cup(small_handle)),
    "cross_coffee_cup": (128, 128, crossed_cup(small_coffee)),
    "overheat": (128, 128, overheat),
    "cold": (128, 128, cold),
    "unheated": (128, 128, unheated),
    "little_liquid": (128, 128, little_liquid),
    "refill_indicator": (128, 128, refill_indicator),
    "empty_indicator": (128, 128, empty_indicator),
    # shop thumbnails that are not a skin or an ingredient
    "shop_cash_offer": (256, 200, shop_cash_offer),
    "shop_milk_set_bundle": (256, 200, milk_set_bundle),
    # chrome
    "panel": (256, 256, panel("#fdf4e2", "#efd9b0")),
    "panel_dark": (256, 256, panel("#3a5a7a", "#1d344e", P["brass"])),
    "panel_header": (256, 64, tile_band),
    "button_primary": (256, 96, button("#4fae4a")),
    "button_secondary": (256, 96, button(P["brass"])),
    "button_danger": (256, 96, button("#d8382c")),
    "button_blue": (256, 96, button(P["tile"])),
    "button_disabled": (256, 96, button("#9aa4ae")),
    "tab": (192, 80, lambda d: rect(4, 4, 184, 90, fill=d.vlin("#c8a878", "#a8835a", 4, 80), rx=20, stroke=P["brass_dark"], sw=5)),
    "tab_selected": (192, 80, lambda d: rect(4, 4, 184, 90, fill=d.vlin("#fdf4e2", "#efd9b0", 4, 80), rx=20, stroke=P["brass_dark"], sw=5)),
    "toggle_on": (128, 72, toggle(True)),
    "toggle_off": (128, 72, toggle(False)),
    "slider_track": (256, 32, lambda d: rect(4, 6, 248, 20, fill="#5a4a3a", rx=10, stroke=INK, sw=3)),
    "slider_fill": (256, 32, lambda d: rect(4, 6, 248, 20, fill=d.vlin("#8ad86a", "#3f8f2a", 6, 26), rx=10)),
    "slider_handle": (64, 64, lambda d: circle(32, 32, 26, fill=d.ball(P["brass"], 32, 32, 26), stroke=INK, sw=4)),
    "cash": (128, 128, cash),
    "cash_pile": (128, 128, cash_pile),
    "star": (128, 128, star(True)),
    "star_empty": (128, 128, star(False)),
    "calendar_cell": (128, 128, calendar_cell("#fdf4e2", P["brass_dark"])),
    "calendar_cell_past": (128, 128, calendar_cell("#e0d4bc", "#a89880")),
    "calendar_cell_event": (128, 128, calendar_cell("#fff6d8", P["gold_dark"], P["gold"])),
    "calendar_marker_done": (128, 128, marker_done),
    "calendar_marker_today": (128, 128, marker_today),
    "city_card_frame": (512, 320, lambda d: rect(6, 6, 500, 308, fill="none", rx=26, stroke=P["brass"], sw=12)),
    "padlock": (128, 128, padlock),
    "lock_strip": (512, 48, lock_strip),
    "shop_card": (256, 328, shop_card(False)),
    "shop_card_selected": (256, 328, shop_card(True)),
    "badge_new": (128, 64, ribbon("#d8382c")),
    "badge_price": (128, 64, ribbon(P["tile"])),
    "badge_owned": (128, 64, ribbon("#4fae4a")),
    "badge_equipped": (96, 96, equipped_badge),
    "daily_card": (192, 256, daily_card("locked")),
    "daily_card_today": (192, 256, daily_card("today")),
    "daily_card_claimed": (192, 256, daily_card("claimed")),
    "reward_chest": (128, 128, chest),
    "recipe_book_cover": (320, 420, recipe_book_cover),
    "recipe_book_page": (480, 640, recipe_book_page),
    "recipe_book_bookmark": (64, 128, bookmark),
    "hud_clock": (128, 128, hud_clock),
    "hud_clock_hand": (128, 128, clock_hand),
    "menu_shade": (64, 512, menu_shade),
    "hud_pill": (256, 80, pill(P["tile_dark"])),
    "white_square": (64, 64, white_square),
    "shop_card_front": (256, 328, tint_card(256, 328, 22)),
    "shop_card_back": (256, 328, tint_card(256, 328, 22)),
    "shop_price_badge": (192, 64, tint_card(192, 64, 28)),
    "shop_status_badge": (160, 56, tint_card(160, 56, 24)),
    "calendar_card": (128, 128, tint_card(128, 128, 16)),
    "calendar_outline": (128, 128, tint_ring(128, 128, 16, 8)),
    "calendar_header": (512, 96, tint_card(512, 96, 24)),
    "lock_strip_tile": (64, 256, lock_strip_tile),
    "confetti": (24, 24, confetti),
    "reward_discount": (128, 128, discount),
    "reward_tip_boost": (128, 128, tip_boost),
    "white_round": (96, 96, white_round),
    "tutorial_arrow": (128, 128, arrow_hint),
    "loading_tile": (128, 128, loading_tile),
    "app_icon": (512, 512, app_icon),
    "logo": (512, 256, logo),
}
for g, fn in G.items():
    DRAWERS["button_" + g] = (128, 128, round_button(P["tile"] if g not in ("close",) else "#d8382c", fn))
for a in ACHIEVEMENTS:
    DRAWERS["sticker_" + a] = (128, 128, sticker(a))
for t in ("explain_customer_cards_and_taking_orders", "explain_preparing_tea_then_serving", "explain_preparing_milk", "explain_washing"):
    DRAWERS["tutorial_" + t] = (384, 256, tutorial(t))
for n in range(1, 11):
    DRAWERS[f"comic_frame_{n}"] = (640, 400, comic(n))
DRAWERS["reward_cash"] = (128, 128, cash)


def draw(name):
    if name not in DRAWERS:
        return None
    w, h, fn = DRAWERS[name]
    return doc(w, h, fn)


def own_ids():
    """The chrome ids this module adds beyond the catalogue's."""
    catalogue = {"empty", "angry_emote", "happy_emote", "satisfaction_happy", "satisfaction_neutral", "satisfaction_angry", "checkmark",
                 "cross", "cross_zimbrel", "cross_zimbrel_with_handle", "cross_coffee_cup", "overheat", "cold", "unheated",
                 "little_liquid", "refill_indicator", "empty_indicator", "shop_cash_offer", "shop_milk_set_bundle"}
    return ["ui/" + k for k in DRAWERS if k not in catalogue]
