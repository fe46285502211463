#!/usr/bin/env python3
"""Writes every sprite the game names as an SVG under assets/sprites.

    tools/sprites/gen_sprites.py [--only PREFIX...] [--list]

The ids come from the catalogue's list (assets/catalogue/sprite_manifest.json) and the scene's own list
(assets/sprites/scene_sprites.json). Each family has one drawer module that varies a single design, so the
set stays consistent and can be redrawn; the output is committed and the game never runs this.
An id no drawer understands is an error: the run names it and writes nothing for it.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
MANIFEST = os.path.join(ROOT, "assets", "catalogue", "sprite_manifest.json")
SCENE_LIST = os.path.join(SPRITES, "scene_sprites.json")

import calendar_icons  # noqa: E402
import cities  # noqa: E402
import customers  # noqa: E402
import ingredients  # noqa: E402
import recipes  # noqa: E402
import scene  # noqa: E402
import skins  # noqa: E402
import ui  # noqa: E402


def draw_ingredient(name):
    for use, fn in (("_single", ingredients.single), ("_card", ingredients.card), ("_image", ingredients.image)):
        if name.endswith(use) and name[: -len(use)] in ingredients.PIECES:
            return fn(name[: -len(use)])
    return None


FAMILIES = {
    "ingredients": draw_ingredient,
    "recipes": recipes.draw,
    "skins": skins.draw,
    "cities": cities.draw,
    "calendar": calendar_icons.draw,
    "customers": customers.draw,
    "ui": ui.draw,
    "scene": scene.draw,
}


def load_ids():
    ids = set()
    for p in (MANIFEST, SCENE_LIST):
        if os.path.exists(p):
            with open(p) as fh:
                ids.update(json.load(fh))
    return sorted(ids)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", nargs="*", default=[])
    ap.add_argument("--list", action="store_true", help="print the ids and exit")
    ap.add_argument("--write-scene-list", action="store_true",
                    help="rewrite scene_sprites.json from the scene and chrome drawers first")
    ap.add_argument("ids", nargs="*", help="extra ids to draw (for trying a drawer)")
    a = ap.parse_args()
    if a.write_scene_list:
        os.makedirs(SPRITES, exist_ok=True)
        with open(SCENE_LIST, "w") as fh:
            json.dump(sorted(scene.own_ids() + ui.own_ids()), fh, indent=1)
            fh.write("\n")
    ids = sorted(set(load_ids() + a.ids))
    if a.list:
        print("\n".join(ids))
        return 0
    unknown = []
    written = 0
    for sid in ids:
        if a.only and not any(sid.startswith(p) for p in a.only):
            continue
        fam, _, name = sid.partition("/")
        drawer = FAMILIES.get(fam)
        svg = drawer(name) if drawer and name else None
        if svg is None:
            unknown.append(sid)
            continue
        out = os.path.join(SPRITES, sid + ".svg")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as fh:
            fh.write(svg)
        written += 1
    if not a.only and not a.ids:
        # a full run also removes sprites that no list names any more
        wanted = {os.path.join(SPRITES, sid + ".svg") for sid in ids}
        for dirpath, _, files in os.walk(SPRITES):
            for fn in files:
                full = os.path.join(dirpath, fn)
                if fn.endswith(".svg") and full not in wanted:
                    os.remove(full)
                    print("removed", os.path.relpath(full, SPRITES))
    print(f"wrote {written} sprites")
    if unknown:
        print("no drawer for:\n  " + "\n  ".join(unknown), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
