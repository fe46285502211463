"""Skins: skins/<skin>_<slot>, one image per slot of the skinned object, drawn by vessels.py."""

import vessels as v
from svg import Doc

# skin-id prefix -> (canvas width, height, drawer(d, finish, slot))
KINDS = [
    ("customer_table", 1000, 160, v.customer_table),
    ("gas_stove", 240, 140, v.gas_stove),
    ("glass_ingredient_container", 160, 200, lambda d, fin, s: v.jar(d, fin, s, "glass")),
    ("tea_ingredient_container", 160, 200, lambda d, fin, s: v.jar(d, fin, s, "tea")),
    ("sugar_container", 160, 200, lambda d, fin, s: v.jar(d, fin, s, "sugar")),
    ("chinese_tea_container", 160, 200, lambda d, fin, s: v.jar(d, fin, s, "tea")),
    ("zimbrel_with_handle", v.HANDLE_W, v.HANDLE_H, v.handle_glass),
    ("zimbrel_glass", v.ZIMBREL_W, v.ZIMBREL_H, v.zimbrel_glass),
    ("zimbrel_saucer", 160, 56, v.zimbrel_saucer),
    ("chinese_kettle", 200, 200, v.chinese_kettle),
    ("kettle", 200, 200, v.kettle),
    ("milkpot", 220, 160, v.milk_pan),
    ("samovar", 240, 320, v.samovar),
    ("storage_shelf", 600, 200, v.shelf),
    ("coffee_pan", 210, 140, v.coffee_pan),
    ("chinese_cup", 120, 100, v.chinese_cup),
]


def draw(name):
    skin, _, slot = name.rpartition("_")
    if not slot.isdigit():
        return None
    for prefix, w, h, fn in KINDS:
        if skin.startswith(prefix):
            d = Doc(w, h)
            fin = v.Finish(skin)
            if skin.startswith("chinese_tea_container"):
                fin.base, fin.motif = "#c8382c", "gold_flower"
            d.add(fn(d, fin, int(slot)))
            return d.text()
    return None
