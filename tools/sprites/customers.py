"""Customers: one bust design (head, neck, shoulders) varied by outfit, skin, hair and the four moods.

Every customer sprite is 256 x 320 with the chin at y 190 and the shoulders filling the bottom edge, so
customers of every preset stand at the same height at the counter. The outfit comes from the preset id's
words (its city and role); the variation index picks skin tone, hair and clothing colours.
"""

from svg import P, Doc, circle, dark, ellipse, group, light, line, mix, path, poly, rect, seeded
from svg import f as F

INK = P["ink"]
SKINS = ["#f1c9a5", "#e0ac7e", "#c98d5f", "#a86d45", "#8a5533"]
HAIR = ["#2a1a12", "#3d2616", "#5a3a22", "#1b1b1f", "#7a4a26"]
CLOTH = ["#2f6f9e", "#8a3b2c", "#4f7a3a", "#6b4a8a", "#b07a2a", "#3f5560", "#a34a6a"]
MOODS = ("normal", "happy", "sad", "angry")

CITY_WORDS = {"erbil": 0, "baghdad": 1, "jordan": 2, "riyadh": 3, "china": 4}


class Look:
    """Everything that varies between customers."""

    def __init__(self, key, var):
        self.key = key
        h = seeded(f"{key}#{var}")
        self.h = h
        if key == "rival":
            # the rival is one man met in every city: only his suit changes between variations
            h = seeded(key)
            self.h = var
        self.skin = SKINS[h % len(SKINS)]
        self.hair = HAIR[(h >> 4) % len(HAIR)]
        self.cloth = CLOTH[(h >> 8) % len(CLOTH)]
        self.cloth2 = CLOTH[(h >> 12) % len(CLOTH)]
        self.female = any(w in key for w in ("woman", "girl", "female"))
        self.old = "old" in key or "elder" in key
        self.young = "teen" in key or "boy" in key or "girl" in key or "student" in key
        if self.old:
            self.hair = ["#d8d4cc", "#b9b4ab", "#efece6"][h % 3]
        if "china" in key:
            self.skin = ["#f3d2ad", "#e8bf96", "#d9aa7f"][h % 3]
            self.hair = "#17161a"
        self.beard = (not self.female) and not self.young and ((h >> 16) % 3 == 0 or self.old or "sheikh" in key)
        self.mustache = (not self.female) and not self.young and ((h >> 18) % 3 != 2)
        if key == "rival":
            self.mustache, self.beard = True, False
        self.glasses = "student" in key or "teacher" in key or ((h >> 20) % 7 == 0 and not self.female)


# ---- body and clothes ---------------------------------------------------------------------------------


def torso(d, fill, collar=None, lapels=None):
    g = d.hlin(light(fill, 0.12), dark(fill, 0.25), 30, 226)
    parts = [path("M14 320 C18 250 52 222 98 212 L158 212 C204 222 238 250 242 320Z", fill=g, stroke=INK, sw=4)]
    if collar:
        parts.append(path("M104 210 L128 246 L152 210", fill=collar, stroke=INK, sw=3))
    if lapels:
        parts.append(path("M100 212 L122 260 L112 320 M156 212 L134 260 L144 320", stroke=dark(fill, 0.4), sw=3))
    return group(parts)


def neck(d, lk):
    return path("M106 176 L106 216 Q128 230 150 216 L150 176Z", fill=dark(lk.skin, 0.12), stroke=INK, sw=3.5)


def head(d, lk, bald=False, ears=True):
    g = d.rad([(0, light(lk.skin, 0.18)), (70, lk.skin), (100, dark(lk.skin, 0.15))], 112, 110, 80)
    parts = [
        ellipse(74, 132, 10, 15, fill=lk.skin, stroke=INK, sw=3) if ears else None,
        ellipse(182, 132, 10, 15, fill=lk.skin, stroke=INK, sw=3) if ears else None,
        path("M76 120 C76 62 180 62 180 120 C180 168 160 196 128 196 C96 196 76 168 76 120Z", fill=g, stroke=INK, sw=4),
    ]
    if bald:
        parts.append(ellipse(112, 84, 18, 8, fill="#ffffff", op=0.35))
    return group(parts)


def short_hair(lk, messy=False):
    c = lk.hair
    top = "M74 124 C66 60 110 46 134 50 C168 52 190 76 182 124 C176 104 170 94 160 88 C140 98 104 96 84 92 C80 104 76 112 74 124Z"
    parts = [path(top, fill=c, stroke=INK, sw=3.5)]
    if messy:
        parts.append(path("M92 66 l-8 -14 l16 8 l4 -14 l10 12 l8 -14 l8 14 l12 -10 l0 16", fill=c, stroke=INK, sw=3))
    parts.append(path("M100 64 Q128 56 156 66", stroke=light(c, 0.25), sw=3, op=0.7))
    return group(parts)


def long_hair_back(lk):
    return path("M70 120 C62 56 194 56 186 120 L194 226 Q128 246 62 226Z", fill=dark(lk.hair, 0.1), stroke=INK, sw=3.5)


def long_hair_front(lk, bun=False):
    c = lk.hair
    parts = [path("M74 128 C66 60 190 60 182 128 C170 100 150 84 128 84 C110 96 92 104 74 128Z", fill=c, stroke=INK,
                  sw=3.5)]
    if bun:
        parts.insert(0, circle(128, 50, 24, fill=c, stroke=INK, sw=3.5))
        parts.append(line(100, 38, 158, 60, "#c8382c", 4))
    parts.append(path("M104 72 Q128 64 152 72", stroke=light(c, 0.25), sw=3, op=0.7))
    return group(parts)


def headscarf(d, colour, pattern=None):
    g = d.hlin(light(colour, 0.15), dark(colour, 0.25), 60, 196)
    back = path("M66 128 C56 40 200 40 190 128 C196 180 206 210 216 236 L40 236 C50 210 60 180 66 128Z", fill=g,
                stroke=INK, sw=4)
    front = path("M84 116 C86 78 170 78 172 116 C172 150 168 176 150 196 L190 240 L66 240 L106 196 C88 176 84 150 84 116Z",
                 fill="none", stroke=dark(colour, 0.35), sw=3)
    parts = [back, front]
    if pattern == "dots":
        for i in range(6):
            parts.append(circle(70 + i * 23, 226 - (i % 2) * 8, 3, fill=light(colour, 0.5)))
    return group(parts)


def face_hole_mask(colour):
    """The scarf edge drawn over the face outline so the face sits inside it."""
    return path("M80 118 C80 70 176 70 176 118", stroke=colour, sw=10)


def shemagh(d, base, check, agal=True, drape=True):
    g = d.hlin(light(base, 0.1), dark(base, 0.15), 60, 196)
    parts = [path("M62 130 C50 40 206 40 194 130 L214 250 L42 250Z", fill=g, stroke=INK, sw=4)]
    # the checks: a few crossing lines read as the woven pattern at phone size
    for i in range(7):
        parts.append(line(66 + i * 20, 64, 50 + i * 26, 246, check, 2.4, 0.85))
        parts.append(line(190 - i * 20, 64, 206 - i * 26, 246, check, 2.4, 0.85))
    parts.append(path("M80 122 C80 74 176 74 176 122", stroke=INK, sw=3))
    if agal:
        parts.append(path("M70 84 Q128 50 186 84", stroke="#141414", sw=10))
        parts.append(path("M70 84 Q128 50 186 84", stroke="#3a3a3a", sw=3))
    return group(parts)


def turban(d, base, stripe):
    parts = [path("M70 104 C64 40 192 40 186 104 C160 92 96 92 70 104Z", fill=base, stroke=INK, sw=4)]
    for i in range(4):
        y = 62 + i * 11
        parts.append(path(f"M{74 + i * 2} {y + 12} Q128 {y - 8} {182 - i * 2} {y + 12}", stroke=stripe, sw=3))
    parts.append(path("M180 96 L198 130 L186 134 L174 104", fill=base, stroke=INK, sw=3))
    return group(parts)


def cap(colour, brim=True):
    parts = [path("M76 104 C74 52 182 52 180 104Z", fill=colour, stroke=INK, sw=4)]
    if brim:
        parts.append(path("M96 102 Q128 94 200 108 Q196 118 150 114 Q110 112 96 112Z", fill=dark(colour, 0.2), stroke=INK,
                          sw=3.5))
    return group(parts)


def sun_hat(colour):
    return group([
        ellipse(128, 92, 96, 18, fill=colour, stroke=INK, sw=4),
        path("M84 92 C84 44 172 44 172 92Z", fill=light(colour, 0.1), stroke=INK, sw=4),
        path("M86 84 Q128 74 170 84", stroke="#c8382c", sw=7),
    ])


def sidara():
    return path("M82 86 C90 58 166 58 174 86 Q128 74 82 86Z", fill="#1c1c1f", stroke=INK, sw=3.5)


def beard(lk, full):
    c = lk.hair
    if full:
        return path("M80 140 C84 180 104 214 128 216 C152 214 172 180 176 140 C166 168 150 176 128 176 C106 176 90 168 80 140Z",
                    fill=c, stroke=INK, sw=3)
    return path("M92 160 C100 196 156 196 164 160 C152 178 104 178 92 160Z", fill=c, stroke=INK, sw=3, op=0.95)


def mustache(lk):
    return path("M104 158 C112 148 124 150 128 156 C132 150 144 148 152 158 C142 162 134 162 128 160 C122 162 114 162 104 158Z",
                fill=lk.hair if not lk.old else "#cfcac2", stroke=INK, sw=2.5)


def glasses():
    return group([circle(106, 128, 15, stroke=INK, sw=3.5), circle(150, 128, 15, stroke=INK, sw=3.5),
                  line(121, 126, 135, 126, INK, 3), line(76, 124, 91, 126, INK, 3), line(165, 126, 180, 124, INK, 3)])


# ---- faces: the four moods --------------------------------------------------------------------------


def face(d, lk, mood, veiled=False):
    parts = []
    ex1, ex2, ey = 106, 150, 128
    if mood == "happy":
        for x in (ex1, ex2):
            parts.append(path(f"M{x - 10} {ey + 3} Q{x} {ey - 10} {x + 10} {ey + 3}", stroke=INK, sw=4.5))
        brow = [(ex1 - 12, 104, ex1 + 10, 100), (ex2 - 10, 100, ex2 + 12, 104)]
    elif mood == "sad":
        for x in (ex1, ex2):
            parts.append(ellipse(x, ey + 3, 6, 7, fill=INK))
            parts.append(circle(x + 2, ey, 2, fill="#ffffff"))
        brow = [(ex1 - 12, 108, ex1 + 10, 100), (ex2 - 10, 100, ex2 + 12, 108)]
        parts.append(path(f"M{ex2 + 4} {ey + 10} q-9 16 0 22 q9 -6 0 -22Z", fill="#5fb4e8", stroke="#2f6f9e", sw=2))
    elif mood == "angry":
        for x in (ex1, ex2):
            parts.append(ellipse(x, ey + 2, 7, 5, fill=INK))
        brow = [(ex1 - 12, 106, ex1 + 12, 116), (ex2 - 12, 116, ex2 + 12, 106)]
    else:
        for x in (ex1, ex2):
            parts.append(ellipse(x, ey, 6, 8, fill=INK))
            parts.append(circle(x + 2, ey - 3, 2.2, fill="#ffffff"))
        brow = [(ex1 - 11, 108, ex1 + 10, 106), (ex2 - 10, 106, ex2 + 11, 108)]
    bw = 6 if mood == "angry" else 4.5
    bc = dark(lk.hair, 0.2) if not lk.old else "#9a948a"
    for x1, y1, x2, y2 in brow:
        parts.append(line(x1, y1, x2, y2, bc, bw))
    if veiled:
        return group(parts)
    parts.append(path("M126 132 Q120 150 128 154", stroke=dark(lk.skin, 0.35), sw=3))
    if mood == "happy":
        parts.append(path("M104 164 Q128 196 152 164Z", fill="#7a2a22", stroke=INK, sw=3.5))
        parts.append(path("M112 176 Q128 190 144 176 Q128 182 112 176Z", fill="#e8707a"))
        parts.append(ellipse(92, 152, 10, 6, fill="#f08a8a", op=0.55))
        parts.append(ellipse(164, 152, 10, 6, fill="#f08a8a", op=0.55))
    elif mood == "sad":
        parts.append(path("M110 178 Q128 164 146 178", stroke=INK, sw=4))
    elif mood == "angry":
        parts.append(rect(108, 168, 40, 12, fill="#ffffff", rx=4, stroke=INK, sw=3))
        parts.append(line(128, 168, 128, 180, INK, 2))
        parts.append(ellipse(128, 140, 52, 40, fill="#e03a2a", op=0.16))
        parts.append(path("M168 84 l8 8 m0 -8 l-8 8", stroke="#d42a1a", sw=4))
    else:
        parts.append(path("M112 170 Q128 180 144 170", stroke=INK, sw=4))
    return group(parts)


# ---- outfits ----------------------------------------------------------------------------------------


def outfit(d, lk, mood):
    """Returns the ordered layers for the preset's words."""
    k = lk.key
    back, over, body, top = [], [], None, []
    veiled = False
    bald = False
    if "shaolin" in k:
        body = group([torso(d, "#e08a1c"), path("M98 212 L180 320 L150 320 L84 222Z", fill="#b8621a", stroke=INK, sw=3)]
                     + [circle(100 + i * 12, 236 + i * 12, 6, fill="#6b3a1c", stroke=INK, sw=1.5) for i in range(6)])
        bald = True
    elif "niqab" in k:
        body = torso(d, "#1c1a1f")
        back.append(headscarf(d, "#201d24"))
        top.append(path("M84 140 L172 140 C172 176 160 206 128 210 C96 206 84 176 84 140Z", fill="#17151a", stroke=INK, sw=3))
        top.append(path("M84 112 L172 112 L172 96 C150 84 106 84 84 96Z", fill="#201d24"))
        veiled = True
    elif "abaya" in k or "elder_scarf" in k or "old_woman" in k:
        col = "#1f1c22" if "abaya" in k else ("#f2efe8" if "old_woman" in k else "#4a3a46")
        body = torso(d, "#24212a" if "abaya" in k else lk.cloth)
        back.append(headscarf(d, col))
        top.append(face_hole_mask(col))
    elif "embroidered" in k:
        body = group([torso(d, "#1f1c22")] + [path(f"M{112 + i * 4} {222 + i * 18} l8 -8 l8 8 l-8 8Z", fill="#c8382c",
                                                   stroke="#f2c84b", sw=1.2) for i in range(5)])
        back.append(headscarf(d, "#f4efe6", "dots"))
        top.append(face_hole_mask("#f4efe6"))
    elif "kurdish_dress" in k or ("erbil" in k and lk.female):
        body = group([torso(d, "#c8286a", collar="#f2c84b"),
                      path("M60 250 L100 214 L100 320 L54 320Z M196 250 L156 214 L156 320 L202 320Z", fill="#3b2a5e",
                           stroke=INK, sw=3)]
                     + [circle(66 + i * 10, 300 - i * 6, 3, fill="#f2c84b") for i in range(4)])
        back.append(long_hair_back(lk))
        top.append(long_hair_front(lk))
        top.append(path("M78 96 Q128 74 178 96", stroke="#f2c84b", sw=6))
        top += [circle(84 + i * 11, 98 - (3 if 2 < i < 7 else 0), 3.4, fill="#f7d66a", stroke=INK, sw=1) for i in range(9)]
    elif "qipao" in k or ("china" in k and lk.female):
        body = group([torso(d, "#c8283a"), rect(104, 204, 48, 20, fill="#c8283a", rx=6, stroke=INK, sw=3),
                      path("M128 224 Q150 236 170 230", stroke="#f2c84b", sw=3),
                      small_flower_pattern("#f2c84b")])
        top.append(long_hair_front(lk, bun=True))
    elif "changshan" in k or ("china" in k and not lk.female):
        body = group([torso(d, "#2a4f8a"), rect(106, 204, 44, 18, fill="#2a4f8a", rx=5, stroke=INK, sw=3),
                      line(128, 222, 128, 320, "#1c3560", 3)]
                     + [line(120, 236 + i * 22, 136, 236 + i * 22, "#f2c84b", 3) for i in range(4)])
        top.append(short_hair(lk))
    elif "klash" in k or "shepherd" in k or ("erbil" in k and not lk.female):
        vest = "#6b4a2a" if "shepherd" in k else "#5a4a3a"
        body = group([torso(d, vest, collar="#f4efe6"),
                      rect(30, 284, 196, 22, fill="#b04a2a" if "shepherd" not in k else "#7a2a1a", stroke=INK, sw=3),
                      path("M30 292 L226 292", stroke="#f2c84b", sw=2)])
        top.append(turban(d, "#f2efe8", "#1c1c1f") if "shepherd" not in k else turban(d, "#3a2f2a", "#c8b89a"))
    elif "dishdasha" in k:
        body = torso(d, "#ece8df", collar="#d8d2c6")
        back.append(shemagh(d, "#f4f2ee", "#1c1c1f", agal=True))
    elif "thobe" in k or "sheikh" in k or ("riyadh" in k and not lk.female):
        if "sheikh" in k:
            body = group([torso(d, "#ffffff"), path("M30 320 C36 260 64 230 100 216 L112 320Z M226 320 C220 260 192 230 156 216 L144 320Z",
                                                     fill="#5a3a22", stroke=INK, sw=3),
                          path("M100 216 L112 320 M156 216 L144 320", stroke="#e0b13c", sw=5)])
            back.append(shemagh(d, "#ffffff", "#e6e6e6"))
        else:
            body = torso(d, "#f7f5f0", collar="#e8e4dc")
            back.append(shemagh(d, "#f4efe8", "#c8382c"))
    elif "shemagh" in k or "guide" in k or ("jordan" in k and not lk.female):
        if "guide" in k:
            body = group([torso(d, "#b59a62", collar="#8a7448"),
                          path("M60 232 Q128 270 196 232 L190 250 Q128 290 66 250Z", fill="#f4f2ee", stroke=INK, sw=3)]
                         + [line(80 + i * 16, 240 + (i % 3) * 4, 86 + i * 16, 260, "#c8382c", 3) for i in range(7)])
            top.append(sun_hat("#c8b07a"))
        else:
            body = torso(d, "#3f4a52", collar="#ece8df")
            back.append(shemagh(d, "#f4f2ee", "#c8382c"))
    elif "vip" in k:
        if lk.female:
            body = group([torso(d, "#4a2a6a", collar="#e0b13c"), circle(128, 232, 9, fill="#e0b13c", stroke=INK, sw=2)])
            back.append(headscarf(d, "#7a3a8a"))
            top.append(face_hole_mask("#7a3a8a"))
            top.append(path("M96 84 Q128 72 160 84", stroke="#e0b13c", sw=5))
        else:
            body = group([torso(d, "#f7f5f0"), path("M30 320 C36 260 64 230 100 216 L112 320Z M226 320 C220 260 192 230 156 216 L144 320Z",
                                                     fill="#1c1a1f", stroke=INK, sw=3),
                          path("M100 216 L112 320 M156 216 L144 320", stroke="#e0b13c", sw=6)])
            back.append(shemagh(d, "#ffffff", "#ececec"))
    elif "business" in k or "merchant" in k or "rival" in k:
        suit = "#2c2f38" if "rival" not in k else ["#5a2a6a", "#2a2a3a", "#6a2a2a", "#2a4a3a", "#3a2a5a"][lk.h % 5]
        body = group([torso(d, suit, collar="#ffffff", lapels=True),
                      poly([(124, 226), (132, 226), (136, 280), (128, 292), (120, 280)], fill="#c8382c" if "rival" not in k else "#e0b13c",
                           stroke=INK, sw=2)])
        if lk.female:
            back.append(long_hair_back(lk))
            top.append(long_hair_front(lk))
        elif "merchant" in k:
            top.append(sidara())
        else:
            top.append(short_hair(lk))
            if "rival" in k:
                top.append(path("M84 92 Q128 62 176 100", stroke=light(lk.hair, 0.35), sw=4))
    elif "tourist" in k:
        body = group([torso(d, "#f2c84b" if lk.female else "#4fae8a", collar="#ffffff"),
                      line(84, 220, 160, 300, "#3a2a1a", 5), rect(146, 286, 34, 24, fill="#2a2a2a", rx=4, stroke=INK, sw=2),
                      circle(163, 298, 7, fill="#5fb4e8", stroke=INK, sw=2)])
        if lk.female:
            back.append(long_hair_back(lk))
            top.append(long_hair_front(lk))
        top.append(sun_hat("#f4e2b0" if lk.female else "#e8d6a0"))
    elif "worker" in k:
        body = group([torso(d, "#3a6aa8"), rect(84, 250, 88, 70, fill="#2c4f82", stroke=INK, sw=3),
                      circle(96, 258, 5, fill="#e0b13c"), circle(160, 258, 5, fill="#e0b13c")])
        top.append(cap("#e08a1c"))
    elif "teen" in k or "student" in k:
        body = group([torso(d, lk.cloth), path("M100 214 Q128 236 156 214", stroke=light(lk.cloth, 0.4), sw=5)]
                     + ([line(70, 240, 84, 320, "#3a2a1a", 8), line(186, 240, 172, 320, "#3a2a1a", 8)] if "student" in k else []))
        if lk.female:
            back.append(long_hair_back(lk))
            top.append(long_hair_front(lk))
            top.append(circle(180, 96, 8, fill="#e8707a", stroke=INK, sw=2))
        else:
            top.append(short_hair(lk, messy=True))
    elif "old_man" in k or "elder" in k:
        body = group([torso(d, "#6b5a4a", collar="#ece8df"), line(128, 246, 128, 320, dark("#6b5a4a", 0.4), 3)]
                     + [circle(136, 262 + i * 18, 3, fill="#e0d0b0") for i in range(3)])
        top.append(cap("#4a4a4a"))
    elif lk.female:
        body = torso(d, lk.cloth, collar=light(lk.cloth, 0.3))
        scarf = lk.cloth2 if ("teacher" in k or lk.h % 2 == 0) else None
        if scarf:
            back.append(headscarf(d, scarf))
            top.append(face_hole_mask(scarf))
        else:
            back.append(long_hair_back(lk))
            top.append(long_hair_front(lk))
    else:
        body = group([torso(d, lk.cloth, collar="#ffffff"), line(128, 240, 128, 320, dark(lk.cloth, 0.35), 3)])
        top.append(short_hair(lk))

    # a scarf or a shemagh drawn behind the head hides the ears
    covered = any(b != long_hair_back(lk) for b in back)
    layers = back + [body, neck(d, lk), head(d, lk, bald=bald, ears=not covered)]
    if "old" in k or "elder" in k:
        layers += [path("M96 112 q8 -4 16 0 M144 112 q8 -4 16 0", stroke=dark(lk.skin, 0.3), sw=2)]
    if lk.beard and not veiled:
        layers.append(beard(lk, full="sheikh" in k or "shepherd" in k or lk.old))
    layers.append(face(d, lk, mood, veiled=veiled))
    if lk.mustache and not veiled and "shaolin" not in k:
        layers.append(mustache(lk))
    if lk.glasses and not veiled:
        layers.append(glasses())
    return layers + over + top


def small_flower_pattern(colour):
    out = []
    for x, y in [(70, 280), (180, 270), (120, 300), (200, 306), (56, 312)]:
        out.append(circle(x, y, 6, fill="none", stroke=colour, sw=2))
    return group(out)


def customer_svg(key, var, mood):
    d = Doc(256, 320)
    lk = Look(key, var)
    d.add(*outfit(d, lk, mood))
    return d.text()


def draw(name):
    """customers/<preset>_<variation>_<mood>"""
    parts = name.rsplit("_", 2)
    if len(parts) != 3 or parts[2] not in MOODS or not parts[1].isdigit():
        return None
    return customer_svg(parts[0], int(parts[1]), parts[2])


CITY_PEOPLE = {
    "erbil": ("erbil_woman_kurdish_dress", "erbil_man_klash"),
    "baghdad": ("baghdad_woman_abaya", "baghdad_man_dishdasha"),
    "jordan": ("jordan_woman_embroidered", "jordan_man_shemagh"),
    "riyadh": ("riyadh_woman_niqab", "riyadh_man_thobe"),
    "china": ("china_woman_qipao", "china_man_changshan"),
}


def city_character(city, n):
    """character_1..4: woman normal, woman happy, man normal, man happy."""
    woman, man = CITY_PEOPLE[city]
    key = woman if n <= 2 else man
    return customer_svg(key, 0, "normal" if n % 2 == 1 else "happy")
