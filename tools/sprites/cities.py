"""Cities: skylines with a landmark each, at morning, dusk and night; the city cards and their people.

The same skyline builds the city-selection card (512 x 320), its blurred backdrop (a softened version with
no outlines and low contrast, since the rasteriser has no blur) and the scene's backdrop layers.
"""

import math

import customers
from svg import P, Doc, circle, dark, ellipse, group, light, mix, path, poly, rect, seeded, star_pts
from svg import f as F

INK = P["ink"]

CITIES = ("erbil", "baghdad", "jordan", "riyadh", "china")
# city -> (building colour, accent)
TONES = {
    "erbil": ("#d9b98a", "#a8743a"),
    "baghdad": ("#d8c49a", "#2f8a8a"),
    "jordan": ("#e0a982", "#b05a3a"),
    "riyadh": ("#e6cfa0", "#7a8a9a"),
    "china": ("#e8d2b0", "#c8283a"),
}
SKY = {
    "morning": ("#8fd0f0", "#fdf0d0", "#fff6c0"),
    "dusk": ("#5a4a8a", "#f4a05a", "#ffd08a"),
    "night": ("#0f1a3a", "#2a3a6a", "#f4f0d8"),
}


def landmark(d, city, cx, base, s, tone=None, ink=True):
    """The city's emblem building standing on (cx, base)."""
    wall, acc = tone or TONES[city]
    sw = 3 / max(s, 0.3) if ink else 0
    st = INK if ink else None
    parts = []
    if city == "erbil":
        # the citadel on its mound
        parts += [path("M-150 0 Q-120 -60 -90 -70 L90 -70 Q120 -60 150 0Z", fill=dark(wall, 0.1), stroke=st, sw=sw),
                  rect(-100, -130, 200, 62, fill=wall, stroke=st, sw=sw)]
        for k in range(-4, 5):
            parts.append(rect(k * 22 - 8, -142, 16, 14, fill=wall, stroke=st, sw=sw * 0.7))
        parts += [rect(-20, -110, 40, 42, fill=dark(acc, 0.3), rx=18), rect(-96, -150, 30, 84, fill=wall, stroke=st, sw=sw),
                  rect(66, -150, 30, 84, fill=wall, stroke=st, sw=sw)]
    elif city == "baghdad":
        # a turquoise dome between two minarets
        parts += [rect(-70, -80, 140, 80, fill=wall, stroke=st, sw=sw),
                  path("M-56 -80 Q-56 -170 0 -176 Q56 -170 56 -80Z", fill=acc, stroke=st, sw=sw),
                  rect(-4, -196, 8, 22, fill=P["gold"]),
                  rect(-110, -210, 22, 210, fill=wall, stroke=st, sw=sw), rect(88, -210, 22, 210, fill=wall, stroke=st, sw=sw),
                  path("M-112 -210 L-99 -240 L-86 -210Z M86 -210 L99 -240 L112 -210Z", fill=acc, stroke=st, sw=sw),
                  rect(-20, -60, 40, 60, fill=dark(acc, 0.4), rx=20)]
    elif city == "jordan":
        # a rock-cut facade with columns
        parts += [path("M-160 0 L-150 -220 L150 -220 L160 0Z", fill=dark(wall, 0.15), stroke=st, sw=sw),
                  rect(-100, -180, 200, 180, fill=wall, stroke=st, sw=sw),
                  poly([(-110, -180), (0, -214), (110, -180)], fill=light(wall, 0.1), stroke=st, sw=sw)]
        for k in range(-2, 3):
            parts.append(rect(k * 40 - 8, -170, 16, 170, fill=light(wall, 0.2), stroke=st, sw=sw * 0.6))
        parts.append(rect(-18, -80, 36, 80, fill=dark(acc, 0.5)))
    elif city == "riyadh":
        # a tall tower with an opening near the top
        parts += [path("M-40 0 L-26 -250 Q0 -300 26 -250 L40 0Z", fill=light(acc, 0.3), stroke=st, sw=sw),
                  path("M-18 -250 Q0 -280 18 -250 L14 -220 L-14 -220Z", fill=SKYHOLE, stroke=st, sw=sw * 0.7),
                  rect(-130, -90, 60, 90, fill=wall, stroke=st, sw=sw), rect(70, -120, 60, 120, fill=wall, stroke=st, sw=sw)]
        for k in range(3):
            parts.append(rect(-120 + k * 18, -80, 10, 14, fill=dark(wall, 0.3)))
    else:
        # a pagoda
        for k in range(4):
            y = -40 - k * 50
            w = 90 - k * 16
            parts += [rect(-w * 0.6, y, w * 1.2, 40, fill=wall, stroke=st, sw=sw),
                      path(f"M{-w - 20} {y} Q0 {y - 28} {w + 20} {y} L{w} {y - 12} L{-w} {y - 12}Z", fill=acc, stroke=st, sw=sw)]
        parts += [rect(-4, -250, 8, 40, fill=P["gold"]), rect(-18, -40, 36, 40, fill=dark(acc, 0.4))]
    return group(parts, f"translate({F(cx)} {F(base)}) scale({F(s)})")


SKYHOLE = "#9fd6f2"


def cloud(x, y, r, colour, op):
    return group([ellipse(x, y, r * 1.6, r * 0.6, fill=colour), circle(x - r * 0.5, y - r * 0.3, r * 0.6, fill=colour),
                  circle(x + r * 0.35, y - r * 0.45, r * 0.75, fill=colour)], op=op)


def palm(x, base, s, trunk, leaf):
    parts = [path(f"M{F(x)} {F(base)} Q{F(x + 10 * s)} {F(base - 60 * s)} {F(x + 4 * s)} {F(base - 120 * s)}", stroke=trunk, sw=9 * s)]
    tx, ty = x + 4 * s, base - 120 * s
    for a in (-150, -115, -70, -35, 5):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * 60 * s, ty + math.sin(r) * 30 * s + 22 * s
        parts.append(path(f"M{F(tx)} {F(ty)} Q{F((tx + ex) / 2)} {F(ty - 24 * s)} {F(ex)} {F(ey)}", stroke=leaf, sw=9 * s))
    return group(parts)


def house(x, ground, bw, bh, col, city, win, lit, rnd):
    """One flat-roofed (or, in China, tiled-roof) house with a row of windows."""
    parts = [rect(x, ground - bh, bw, bh + 4, fill=col)]
    top = ground - bh
    if city == "china":
        roof = dark(col, 0.35)
        parts.append(path(f"M{F(x - bw * 0.12)} {F(top)} Q{F(x + bw / 2)} {F(top - bh * 0.22)} {F(x + bw * 1.12)} {F(top)}Z", fill=roof))
    elif rnd % 5 == 0 and city in ("baghdad", "erbil"):
        parts.append(path(f"M{F(x + bw * 0.25)} {F(top)} Q{F(x + bw / 2)} {F(top - bw * 0.45)} {F(x + bw * 0.75)} {F(top)}Z", fill=light(col, 0.08)))
    else:
        parts.append(rect(x - 2, top - 4, bw + 4, 6, fill=light(col, 0.12)))
        if rnd % 4 == 1:
            parts.append(rect(x + bw * 0.6, top - bw * 0.14, bw * 0.22, bw * 0.14, fill=dark(col, 0.2)))
    n = max(1, int(bw // 34))
    ww = bw / (n * 2 + 1)
    rows = max(1, int(bh // 70))
    for r_ in range(rows):
        wy = top + 18 + r_ * 62
        if wy + ww * 1.3 > ground - 8:
            break
        for k in range(n):
            wx = x + ww * (1 + 2 * k)
            on = lit and ((rnd >> (k + r_ * 3)) & 3) != 0
            parts.append(path(f"M{F(wx)} {F(wy + ww * 1.4)} L{F(wx)} {F(wy + ww * 0.5)} A{F(ww / 2)} {F(ww / 2)} 0 0 1 {F(wx + ww)} {F(wy + ww * 0.5)} L{F(wx + ww)} {F(wy + ww * 1.4)}Z",
                              fill="#ffd27a" if on else win))
    return group(parts)


def crescent(cx, cy, r, dx, dy, cut, fill):
    """The disc of radius r at (cx, cy) less the disc of radius cut shifted by (dx, dy), as one shape, so
    the sky shows through the cut-out whatever its gradient."""
    dist = math.hypot(dx, dy)
    ux, uy = dx / dist, dy / dist
    a = (r * r - cut * cut + dist * dist) / (2 * dist)
    half = math.sqrt(r * r - a * a)
    x1, y1 = cx + a * ux - half * uy, cy + a * uy + half * ux
    x2, y2 = cx + a * ux + half * uy, cy + a * uy - half * ux
    return path(f"M{F(x1)} {F(y1)} A{F(r)} {F(r)} 0 1 1 {F(x2)} {F(y2)} A{F(cut)} {F(cut)} 0 0 0 {F(x1)} {F(y1)}Z", fill=fill)


def skyline(d, city, w, h, time="morning", ink=True):
    top, bottom, light_col = SKY[time]
    wall, acc = TONES[city]
    if time == "dusk":
        wall, acc = mix(wall, "#c86a5a", 0.35), mix(acc, "#5a2a4a", 0.3)
    if time == "night":
        wall, acc = mix(wall, "#1a2444", 0.7), mix(acc, "#1a2444", 0.6)
    parts = [rect(0, 0, w, h, fill=d.vlin(top, bottom, 0, h * 0.8))]
    rnd = seeded(city + time)

    def nxt():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
        return rnd

    # Sun, moon and clouds keep inside the part every window shows (a square one crops the sides, a 21:9
    # one the top), below the HUD.
    if time == "night":
        for i in range(28):
            r = nxt()
            parts.append(circle(r % w, (r >> 10) % int(h * 0.5), h * (0.0015 + ((r >> 20) % 3) * 0.001), fill="#ffffff", op=0.8))
        parts.append(crescent(w * 0.72, h * 0.3, h * 0.07, h * 0.03, -h * 0.02, h * 0.065, light_col))
    else:
        sy = h * (0.3 if time == "morning" else 0.56)
        parts.append(circle(w * 0.72, sy, h * 0.14, fill=light_col, op=0.25))
        parts.append(circle(w * 0.72, sy, h * 0.09, fill=light_col, op=0.95))
        ccol = "#ffffff" if time == "morning" else "#f7b6a0"
        for i in range(4):
            r = nxt()
            parts.append(cloud((r % 1000) / 1000 * w, h * (0.18 + ((r >> 10) % 100) / 450), h * (0.035 + ((r >> 17) % 10) / 400), ccol, 0.75))
    far = mix(wall, bottom, 0.55)
    if city == "china":
        parts.append(path(f"M0 {F(h * 0.7)} L{F(w * 0.15)} {F(h * 0.45)} L{F(w * 0.3)} {F(h * 0.68)} L{F(w * 0.45)} {F(h * 0.4)} L{F(w * 0.62)} {F(h * 0.7)} L{F(w * 0.8)} {F(h * 0.5)} L{F(w)} {F(h * 0.6)} L{F(w)} {F(h)} L0 {F(h)}Z",
                          fill=mix("#6a8a7a", bottom, 0.4 if time != "night" else 0.1)))
    else:
        parts.append(path(f"M0 {F(h * 0.66)} Q{F(w * 0.25)} {F(h * 0.52)} {F(w * 0.5)} {F(h * 0.64)} T{F(w)} {F(h * 0.58)} L{F(w)} {F(h)} L0 {F(h)}Z", fill=far))
    win_far = dark(wall, 0.45)
    lit = time != "morning"
    for row, (y0, shade) in enumerate(((0.76, 0.22), (0.87, 0.0))):
        x = -10
        while x < w:
            r = nxt()
            bw = w * (0.05 + (r % 100) / 1400)
            bh = h * (0.1 + ((r >> 8) % 100) / 800)
            col = dark(wall, shade + (r >> 16) % 10 / 60)
            parts.append(house(x, h * y0, bw, bh, col, city, win_far if row == 0 else dark(wall, 0.35), lit and row == 1, r >> 3))
            x += bw - 2
        if row == 0:
            parts.append(landmark(d, city, w * 0.32, h * 0.82, h / 440, (wall, acc), ink))
            if city in ("baghdad", "riyadh", "jordan"):
                leafc = "#4f7a3a" if time == "morning" else ("#4a4a3a" if time == "dusk" else "#1f2a2a")
                for k in range(3):
                    parts.append(palm(w * (0.55 + k * 0.17), h * 0.9, h / 500, dark(wall, 0.4), leafc))
    if city == "china" or time != "morning":
        # a string of lanterns over the street
        parts.append(path(f"M0 {F(h * 0.62)} Q{F(w / 2)} {F(h * 0.72)} {F(w)} {F(h * 0.62)}", stroke=dark(wall, 0.5), sw=h * 0.003))
        for k in range(1, 12):
            t = k / 12
            lx = w * t
            ly = h * 0.62 + h * 0.1 * 2 * t * (1 - t) * 2 * 0.5 + h * 0.01
            lc = "#d8382c" if city == "china" else "#ffd27a"
            parts.append(ellipse(lx, ly, h * 0.009, h * 0.013, fill=lc, op=0.95 if time != "morning" else 0.85))
    parts.append(rect(0, h * 0.9, w, h * 0.1, fill=dark(wall, 0.35)))
    return group(parts)


def card(city):
    d = Doc(512, 320)
    d.add(skyline(d, city, 512, 320, "morning"))
    return d.text()


def blurred(city):
    """Big soft shapes and low contrast: reads as an out-of-focus view of the card."""
    d = Doc(480, 270)
    d.add(skyline(d, city, 480, 270, "dusk", ink=False), rect(0, 0, 480, 270, fill="#f4e2c8", op=0.45))
    return d.text()


def backdrop(city, time):
    d = Doc(1920, 1080)
    d.add(skyline(d, city, 1920, 1080, time))
    return d.text()


def draw(name):
    for city in CITIES:
        if name == city + "_card":
            return card(city)
        if name == city + "_blurred":
            return blurred(city)
        if name.startswith(city + "_character_") and name[-1] in "1234" and len(name) == len(city) + 12:
            return customers.city_character(city, int(name[-1]))
    return None
