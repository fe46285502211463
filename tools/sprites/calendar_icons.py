"""Calendar day-event icons: calendar/<event>, the event's ingredient (or the cash coin) on a tiled badge."""

import ingredients
import ui
from svg import P, Doc, circle, group

EVENT_PIECE = {
    "black_tea": "black_tea_leaves",
    "green_tea": "green_tea_leaves",
    "milk": "milk",
    "normal_coffee": "coffee",
    "yellow_coffee": "saudi_coffee",
    "cardamom": "cardamom",
    "cinnamon": "cinnamomum_stick",
    "flower": "flower",
    "saffron": "saffron",
    "lemo_basrai": "lemon_basrai",
    "mint": "mint",
    "sweets": "sweets_ingredient",
    "chinese_tea": "chinese_tea_leaves",
}


def draw(name):
    if name != "cash" and name not in EVENT_PIECE:
        return None
    d = Doc(128, 128)
    d.add(circle(64, 66, 58, fill=P["shadow"], op=0.2),
          circle(64, 62, 58, fill=d.rad([(0, "#ffffff"), (70, "#dcecf4"), (100, P["tile_light"])], 52, 48, 72),
                 stroke=P["tile_dark"], sw=5))
    if name == "cash":
        # a double-cash day: two coins
        d.add(group([ui.cash(d)], "translate(8 14) scale(0.62)"), group([ui.cash(d)], "translate(40 30) scale(0.62)"))
    else:
        d.add(ingredients.PIECES[EVENT_PIECE[name]](d, 64, 62, 0.8))
    return d.text()
