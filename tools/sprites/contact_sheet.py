#!/usr/bin/env python3
"""Renders sprites into PNG grids with their ids, so the set can be reviewed at a glance.

    tools/sprites/contact_sheet.py [--size 128] [--cols 10] [--out build/sprites-sheet] [PREFIX...]

PREFIX picks families or single ids ("ingredients", "skins/kettle", "ui/cash"); without one every sprite is
drawn. Sprites are rasterised by a small SDL2_image program (built on first use into the output folder), so
the sheet shows exactly what the game will draw; ImageMagick's montage lays out the grid, one sheet per
family of at most 120 sprites.
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")


def build_renderer(out_dir):
    exe = os.path.join(out_dir, "render_svg")
    src = os.path.join(HERE, "render_svg.cpp")
    if os.path.exists(exe) and os.path.getmtime(exe) >= os.path.getmtime(src):
        return exe
    flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"], text=True).split()
    subprocess.check_call(["g++", "-O2", "-o", exe, src] + flags)
    return exe


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--size", type=int, default=128)
    ap.add_argument("--cols", type=int, default=10)
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "sprites-sheet"))
    ap.add_argument("prefixes", nargs="*")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    exe = build_renderer(a.out)

    ids = []
    for dirpath, _, files in os.walk(SPRITES):
        for fn in files:
            if fn.endswith(".svg"):
                sid = os.path.relpath(os.path.join(dirpath, fn), SPRITES)[:-4]
                if not a.prefixes or any(sid.startswith(p) for p in a.prefixes):
                    ids.append(sid)
    ids.sort()
    if not ids:
        print("no sprites match", file=sys.stderr)
        return 1

    families = {}
    for sid in ids:
        families.setdefault(sid.split("/")[0], []).append(sid)
    sheets = []
    with tempfile.TemporaryDirectory() as tmp:
        failed = subprocess.call([exe, str(a.size), tmp] + [os.path.join(SPRITES, s + ".svg") for s in ids])
        for fam, members in families.items():
            for k in range(0, len(members), 120):
                chunk = members[k : k + 120]
                args = ["montage", "-background", "#8a8f96", "-fill", "white", "-pointsize", "10"]
                for sid in chunk:
                    png = os.path.join(tmp, os.path.join(SPRITES, sid + ".svg").replace("/", "__") + ".png")
                    if os.path.exists(png):
                        args += ["-label", sid.split("/", 1)[1], png]
                out = os.path.join(a.out, f"{fam}_{k // 120 + 1}.png")
                args += ["-tile", f"{a.cols}x", "-geometry", f"{a.size}x{a.size}+4+4", out]
                subprocess.check_call(args)
                sheets.append(out)
    for s in sheets:
        print(s)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
