#!/usr/bin/python3
"""Builds the game's fonts from DejaVu Sans (Debian's fonts-dejavu-core).

DejaVu has the Arabic presentation forms and, unencoded, the contextual forms of the Kurdish letters that
have no presentation forms of their own. The Kurdish line fixer writes those forms at private-use code
points U+E000..U+E009, so this tool maps them there (composing oe final and the lam-with-small-v + alef
ligature from existing glyphs), keeps only the ranges the game shows, and renames the family as the
licence asks of modified versions. Run it by hand; its output is committed, so neither the build nor CI
needs fontTools.

    /usr/bin/python3 tools/fonts/build_fonts.py
"""
import os
import shutil

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent

SOURCE_DIR = "/usr/share/fonts/truetype/dejavu"
OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "fonts")
FAMILY = "Zimbrel Sans"
FACES = [("DejaVuSans.ttf", "ZimbrelSans.ttf", "Regular"), ("DejaVuSans-Bold.ttf", "ZimbrelSans-Bold.ttf", "Bold")]

# Private-use code point -> an existing glyph, or a composite (base glyph, mark glyph).
DIRECT = {
    0xE001: "uni06CE.fina",
    0xE002: "uni06CE.init",
    0xE003: "uni06CE.medi",
    0xE004: "uni06D5.fina",
    0xE005: "uni06B5.fina",
    0xE006: "uni06B5.init",
    0xE007: "uni06B5.medi",
}
COMPOSED = {
    0xE000: ("uniFEEE", "uni065A"),  # oe final: waw final with small v above
    0xE008: ("uniFEFC", "uni065A"),  # lam with small v + alef, joined to the letter before it
    0xE009: ("uniFEFB", "uni065A"),  # the same ligature standing alone
}
KEEP_RANGES = [
    (0x0020, 0x024F), (0x0300, 0x036F), (0x0600, 0x06FF), (0x2000, 0x206F), (0x20A0, 0x20CF),
    (0x2100, 0x214F), (0x2190, 0x21FF), (0x2500, 0x25FF), (0x2600, 0x26FF), (0xE000, 0xE009),
    (0xFB50, 0xFDFF), (0xFE70, 0xFEFF), (0xFFFD, 0xFFFD),
]


def bounds(font, name):
    pen = BoundsPen(font.getGlyphSet())
    font.getGlyphSet()[name].draw(pen)
    return pen.bounds


def add_composite(font, new_name, base, mark):
    """A new glyph: `base` with `mark` centred above the base's rightmost tall stroke (the lam or waw head)."""
    glyf = font["glyf"]
    base_bounds = bounds(font, base)
    mark_bounds = bounds(font, mark)
    mark_width = mark_bounds[2] - mark_bounds[0]
    # The head of waw and the stem of lam stand at the right of these glyphs.
    target_x = base_bounds[2] - mark_width * 0.9
    dx = int(target_x - mark_bounds[0])
    dy = int(base_bounds[3] + 80 - mark_bounds[1]) if base != "uniFEEE" else int(base_bounds[3] + 40 - mark_bounds[1])
    glyph = Glyph()
    glyph.numberOfContours = -1
    components = []
    for name, x, y in ((base, 0, 0), (mark, dx, dy)):
        c = GlyphComponent()
        c.glyphName, c.x, c.y, c.flags = name, x, y, 0
        components.append(c)
    components[0].flags = 0x0200  # USE_MY_METRICS
    glyph.components = components
    glyf[new_name] = glyph
    font["hmtx"][new_name] = font["hmtx"][base]
    if new_name not in font.getGlyphOrder():
        font.setGlyphOrder(font.getGlyphOrder() + [new_name])
    glyph.recalcBounds(glyf)


def map_private_use(font):
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for code, name in DIRECT.items():
            table.cmap[code] = name
    for code, (base, mark) in COMPOSED.items():
        name = "uni%04X" % code
        add_composite(font, name, base, mark)
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name


def rename(font, style):
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    ps = FAMILY.replace(" ", "") + "-" + style
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 4:
            record.string = full
        elif record.nameID == 6:
            record.string = ps
        elif record.nameID == 3:
            record.string = f"{ps} (derived from DejaVu Sans)"


def build(source, target, style):
    font = TTFont(os.path.join(SOURCE_DIR, source))
    map_private_use(font)
    options = subset.Options()
    options.layout_features = []  # the game shapes text itself; the drawn strings are already in visual order
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = subset.Subsetter(options)
    codes = [c for lo, hi in KEEP_RANGES for c in range(lo, hi + 1)]
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    rename(font, style)
    os.makedirs(OUT_DIR, exist_ok=True)
    font.save(os.path.join(OUT_DIR, target))


def main():
    for source, target, style in FACES:
        build(source, target, style)
    shutil.copyfile("/usr/share/doc/fonts-dejavu-core/copyright", os.path.join(OUT_DIR, "LICENSE-fonts.txt"))


if __name__ == "__main__":
    main()
